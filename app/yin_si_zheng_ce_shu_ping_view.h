// The privacy-policy badge of the home screen (portrait layout): one of several alternative
// badges is shown; a tap that ends on it opens the host's privacy policy.
#pragma once

#include "toolkit/mivo_base_view.h"

class YinSiZhengCeShuPingView : public MivoBaseView {
public:
    static YinSiZhengCeShuPingView* create() { return eng::make<YinSiZhengCeShuPingView>(); }
    /// Loads "yinsizhengce/yinsizhengce_shuping.csb" at the window's bottom centre.
    void onRun() override;
    /// Shows the badge with tag 2 and hides the others.
    void addAction();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    eng::Node* badges() const;
};
