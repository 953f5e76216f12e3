// XML documents as a small tree of elements, read by the platform's XML library (pugixml in the
// native build, rapidxml in the web build; backends/xml_tree_*.cpp). The readers walk this tree
// and never see the library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/status.h"

namespace eng {

struct XmlElement {
    std::string name;
    std::string text;                  ///< the element's first character data (text or CDATA), "" if none
    std::vector<XmlElement> children;  ///< its child elements, in document order

    /// The first child element of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

/// Parses a whole document into its root: an element named "" whose children are the
/// document's top elements. Malformed ("broken XML at byte N: why") when it is not well-formed.
Result<XmlElement> parseXml(std::string_view text);

}  // namespace eng
