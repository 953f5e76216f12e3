// Offences in a source file: a class of its own, a file-scope variable, a function's static.
#include "toolkit/bad_view.h"

namespace {
class Helper {
    eng::Node* inSourceClass_ = nullptr;
};
eng::Node* fileScope = nullptr;
}  // namespace

BadView* BadView::instance_ = nullptr;

eng::Node* remembered() {
    static eng::Node* functionStatic = nullptr;
    eng::Node* fine = functionStatic;  // a local is fine
    return fine;
}
