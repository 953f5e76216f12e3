// The web build's XML reader: rapidxml, built without exceptions (the web build has none). Its
// error handler must not return, so it jumps back to the parse call; everything the parse
// allocates lives in a pool owned outside the jump.
#include <csetjmp>
#include <string>

#define RAPIDXML_NO_EXCEPTIONS
#include <rapidxml/rapidxml.hpp>

#include "engine/media/xml_tree.h"

namespace {

struct ParseFailure {
    std::jmp_buf jump;
    const char* what = nullptr;
    const char* where = nullptr;
};
thread_local ParseFailure* currentFailure = nullptr;

}  // namespace

namespace rapidxml {
void parse_error_handler(const char* what, void* where) {
    currentFailure->what = what;
    currentFailure->where = static_cast<const char*>(where);
    std::longjmp(currentFailure->jump, 1);
}
}  // namespace rapidxml

namespace eng {
namespace {

std::string firstText(const rapidxml::xml_node<>& node) {
    for (const rapidxml::xml_node<>* c = node.first_node(); c; c = c->next_sibling()) {
        if (c->type() == rapidxml::node_data || c->type() == rapidxml::node_cdata) return std::string(c->value(), c->value_size());
    }
    return {};
}

void copyElement(const rapidxml::xml_node<>& from, XmlElement& to) {
    to.name.assign(from.name(), from.name_size());
    to.text = firstText(from);
    for (const rapidxml::xml_node<>* c = from.first_node(); c; c = c->next_sibling()) {
        if (c->type() != rapidxml::node_element) continue;
        to.children.emplace_back();
        copyElement(*c, to.children.back());
    }
}

/// Runs the parse; false (with failure filled) when the handler jumped out of it.
bool parseInto(rapidxml::xml_document<>& doc, char* text, ParseFailure& failure) {
    currentFailure = &failure;
    if (setjmp(failure.jump)) return false;
    doc.parse<rapidxml::parse_default>(text);
    return true;
}

}  // namespace

Result<XmlElement> parseXml(std::string_view text) {
    std::string buffer(text);  // rapidxml parses in place and needs the final zero
    rapidxml::xml_document<> doc;
    ParseFailure failure;
    const bool parsed = parseInto(doc, buffer.data(), failure);
    currentFailure = nullptr;
    if (!parsed) {
        const size_t at = failure.where ? size_t(failure.where - buffer.data()) : 0;
        return Status(StatusCode::Malformed, "broken XML at byte " + std::to_string(at) + ": " + failure.what);
    }
    XmlElement root;
    copyElement(doc, root);
    root.name.clear();
    return root;
}

}  // namespace eng
