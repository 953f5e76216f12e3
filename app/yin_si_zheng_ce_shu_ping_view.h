// The privacy-policy badge of the home screen (portrait layout): one of several alternative
// badges is shown; a tap that ends on it opens the host's privacy policy.
#pragma once

#include "toolkit/mivo_button_view.h"

class YinSiZhengCeShuPingView : public MivoButtonView {
public:
    static YinSiZhengCeShuPingView* create() { return eng::make<YinSiZhengCeShuPingView>(); }
    /// Loads "yinsizhengce/yinsizhengce_shuping.csb" at the window's bottom centre.
    void onRun() override;
    /// Shows the badge with tag 2 and hides the others.
    void addAction();

    /// Takes a touch that begins on one of the badges.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Released on the badge it began on: plays "doudou.mp3" and asks the host for its privacy page.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    eng::Node* badges() const;
};
