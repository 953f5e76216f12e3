/*
 * Looks up an element's direct child by exact name, scanning in document order.
 */
#include "engine/media/xml_tree.h"

namespace eng {

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

}  // namespace eng
