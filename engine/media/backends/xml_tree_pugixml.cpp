// The native build's XML reader: pugixml.
#include <pugixml.hpp>

#include "engine/media/xml_tree.h"

namespace eng {
namespace {

void copyElement(const pugi::xml_node& from, XmlElement& to) {
    to.name = from.name();
    // This takes the first text or CDATA child alone, so text that continues after a child element
    // is dropped.
    to.text = from.child_value();
    for (pugi::xml_node c = from.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        to.children.emplace_back();
        copyElement(c, to.children.back());
    }
}

}  // namespace

Result<XmlElement> parseXml(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        return Status(StatusCode::Malformed, std::string("broken XML at byte ") + std::to_string(parsed.offset) + ": " +
                                                 parsed.description());
    }
    // The document node itself is copied as the root, so the caller gets a nameless wrapper and
    // finds the top-level elements among its children.
    XmlElement root;
    copyElement(doc, root);
    root.name.clear();
    return root;
}

}  // namespace eng
