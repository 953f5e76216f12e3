// Breaks the source rules on purpose: a relative include, one that resolves only beside this
// file, raw node pointers kept in fields, and a getInstance() call beyond the folder's budget.
// The layering tests run the rules on this tree and expect each offence to be named.
#pragma once

#include <vector>

#include "../engine/core/node.h"
#include "beside_view.h"

class BadView : public eng::Node {
public:
    /// A borrowed pointer handed out for immediate use is fine.
    eng::Node* getKept() const { return nullptr; }
    /// A facade declared is no call.
    static BadView* getInstance();
    /// A call: the budget of this tree allows none.
    void reachOut() { getInstance()->helper(); }

private:
    eng::Node* kept_ = nullptr;
    std::vector<eng::Sprite*> sprites_;
    static BadView* instance_;
    void helper() {
        eng::Node* local = nullptr;  // a local in an inline body is not a field
        (void)local;
    }
};
