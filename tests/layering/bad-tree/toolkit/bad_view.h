// Breaks the source rules on purpose: a relative include, one that resolves only beside this
// file, raw node pointers kept in fields, and a getInstance() call beyond the folder's budget.
// The layering tests run the rules on this tree and expect each offence to be named, and
// nothing that is fine.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../engine/core/node.h"
#include "beside_view.h"

using NodeAlias = eng::Sprite*;

#define BAD_FIELD(type, name) type name = nullptr

class BadView : public eng::Node {
public:
    /// A borrowed pointer handed out for immediate use is fine.
    eng::Node* getKept() const { return nullptr; }
    /// So are parameters, locals and lambdas that call back into the view.
    void helper(eng::Node* passed) {
        eng::Node* local = passed;
        auto call = [this, local] { (void)local; (void)this; };
        call();
    }
    /// A facade declared is no call.
    static BadView* getInstance();
    /// A call: the budget of this tree allows none.
    void reachOut() { getInstance()->helper(nullptr); }

    struct Slot {
        eng::Node* inNested = nullptr;
    };

private:
    eng::Node* kept_ = nullptr;
    std::vector<eng::Sprite*> sprites_;
    std::map<std::string, eng::Node*> byName_;
    static BadView* instance_;
    eng::Node*
        splitAcrossLines_;
    NodeAlias throughAlias_ = nullptr;
    BAD_FIELD(eng::Node*, throughMacro_);
    eng::NodeRef<eng::Node> held_;
};
