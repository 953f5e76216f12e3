/*
 * Lets a host program drive the real game through the GameLink interface. GameAppLink owns the
 * game and the recording host bridge, and passes requests on to the screen manager, the game's
 * record, the saved faces or the SDK manager. Record fields are reached by name through one table,
 * which serves both listing and setting. Layers and record are looked up through the engine's
 * ViewContext on each call, so nothing here holds on to an old one.
 */
#include "hosts/common/game_app_link.h"

#include <functional>

#include "app/mivo_bg_layer.h"
#include "app/mivo_button_layer.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_ui_layer.h"
#include "app/tessaluna_app.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/recording_host_bridge.h"
#include "engine/render/render_texture.h"
#include "wiring/game.h"
#include "hosts/common/number_words.h"
#include "state/mivo_data.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/view_context.h"

namespace hosts {
namespace {

// A game record field the script can read and set by its name.
struct DataField {
    // The name is matched exactly, including case.
    const char* name;
    std::function<std::string(const MivoData&)> get;
    std::function<void(MivoData&, int)> set;
};

// Wraps a getter and setter pair, given as member pointers, in functions that share one text and
// int form. The getter has to be callable on a const record.
template <class Get, class Set>
DataField intField(const char* name, Get get, Set set) {
    return {name, [get](const MivoData& data) { return std::to_string((data.*get)()); },
            [set](MivoData& data, int v) { (data.*set)(v); }};
}

template <class Get, class Set>
DataField boolField(const char* name, Get get, Set set) {
    // Any nonzero number sets true, so a script may write 1 or 5 as well as "true".
    return {name, [get](const MivoData& data) { return std::string((data.*get)() ? "true" : "false"); },
            [set](MivoData& data, int v) { (data.*set)(v != 0); }};
}

// Built on the first call and shared afterwards. The order of the rows is the order in which
// dataFields lists them. A new record field needs a row here to be seen or set by name.
const std::vector<DataField>& dataTable() {
    static const std::vector<DataField> table = {
        boolField("FirstHome", &MivoData::getFirstHome, &MivoData::setFirstHome),
        boolField("IsCommon", &MivoData::getIsCommon, &MivoData::setIsCommon),
        intField("CoinNum", &MivoData::getCoinNum, &MivoData::setCoinNum),
        intField("MeiMao1", &MivoData::getMeiMao1, &MivoData::setMeiMao1),
        intField("YanXian", &MivoData::getYanXian, &MivoData::setYanXian),
        intField("JieMao1", &MivoData::getJieMao1, &MivoData::setJieMao1),
        intField("YanYing", &MivoData::getYanYing, &MivoData::setYanYing),
        intField("SaiHong", &MivoData::getSaiHong, &MivoData::setSaiHong),
        intField("KouHong", &MivoData::getKouHong, &MivoData::setKouHong),
        intField("YanJing", &MivoData::getYanJing, &MivoData::setYanJing),
        intField("TouFa", &MivoData::getTouFa, &MivoData::setTouFa),
        intField("XiangLian", &MivoData::getXiangLian, &MivoData::setXiangLian),
        intField("ErHuan", &MivoData::getErHuan, &MivoData::setErHuan),
        intField("LianYiQun", &MivoData::getLianYiQun, &MivoData::setLianYiQun),
        intField("Shoe", &MivoData::getShoe, &MivoData::setShoe),
        intField("ShouChi", &MivoData::getShouChi, &MivoData::setShouChi),
        intField("ShangYi", &MivoData::getShangYi, &MivoData::setShangYi),
        intField("XiaYi", &MivoData::getXiaYi, &MivoData::setXiaYi),
        intField("DressYanJing", &MivoData::getDressYanJing, &MivoData::setDressYanJing),
        intField("WaZi", &MivoData::getWaZi, &MivoData::setWaZi),
        boolField("BannerVisible", &MivoData::getBannerVisible, &MivoData::setBannerVisible),
        intField("RewardVideoStepNum", &MivoData::getRewardVideoStepNum, &MivoData::setRewardVideoStepNum),
        boolField("RewardVideoSuccess", &MivoData::getRewardVideoSuccess, &MivoData::setRewardVideoSuccess),
    };
    return table;
}

// The words are accepted for number fields too: "true" for CoinNum sets 1. Other text has to pass
// parseWholeNumber, whose result decides success.
bool parseFieldValue(const std::string& text, int& out) {
    if (text == "true") return out = 1, true;
    if (text == "false") return out = 0, true;
    return parseWholeNumber(text, out);
}

class GameAppLink final : public GameLink {
public:
    explicit GameAppLink(std::unique_ptr<RecordingHostBridge> host) : host_(std::move(host)) {}

    eng::Engine& engine() const override { return game_.engine(); }

    void launch() override {
        // The host is installed before the game launches, so that calls made during the launch
        // already reach the recorder. Only a plain pointer is handed over; host_ remains the
        // owner.
        MivoSDKManager::setHost(host_.get());
        game_.launch();
    }

    void setSceneFilesGate(std::function<bool(int scene)> gate) override { game_.screens().setFilesGate(std::move(gate)); }

    std::vector<std::pair<std::string, eng::Node*>> roots() const override {
        const ViewContext& game = context();
        return {{"bg", game.bgLayer.get()},
                {"main", game.mainLayer.get()},
                {"button", game.buttonLayer.get()},
                {"ui", game.uiLayer.get()},
                {"effect", game.effectLayer.get()}};
    }

    std::optional<int> currentScene() const override { return game_.screens().getCurrentScene(); }

    // The result is true whatever changeScene does, so callers should read currentScene to learn
    // where the game is.
    bool gotoScene(int scene) override {
        game_.screens().changeScene(scene, true);
        return true;
    }

    std::vector<std::pair<std::string, std::string>> dataFields() const override {
        std::vector<std::pair<std::string, std::string>> out;
        for (const DataField& f : dataTable()) out.emplace_back(f.name, f.get(*context().data));
        return out;
    }

    eng::Status setDataField(const std::string& field, const std::string& value) override {
        for (const DataField& f : dataTable()) {
            // The name is checked before the value, so an unknown field gives NotFound even when
            // its value is malformed too.
            if (field != f.name) continue;
            int v = 0;
            // A value that does not parse returns before the setter runs, leaving the record as it
            // was.
            if (!parseFieldValue(value, v)) {
                return eng::Status(eng::StatusCode::InvalidArgument, "'" + value + "' is not a value for " + field);
            }
            f.set(*context().data, v);
            return eng::Status::ok();
        }
        return eng::Status(eng::StatusCode::NotFound, "no game record field '" + field + "'");
    }

    // Null means either a name other than the two known ones or a face that has not been saved.
    // The picture belongs to the render texture, so the pointer is good only while that texture
    // lives.
    const eng::Image* dataPicture(const std::string& field) const override {
        const SavedFaces& faces = game_.savedFaces();
        eng::RenderTexture* face = field == "SaveFace" ? faces.getSaveFace() : field == "SaveFace2" ? faces.getSaveFace2() : nullptr;
        return face ? &face->getImage() : nullptr;
    }

    std::vector<std::string> hostCalls() const override { return host_->calls(); }
    bool hasHost() const override { return true; }

    // Plays the part of the phone's side by raising reward video events by name. False means the
    // name is unknown and nothing was raised.
    bool hostCallback(const std::string& name) override {
        if (name == "video-ready") MivoSDKManager::onRewardVideoSuccess();
        else if (name == "video-closed") MivoSDKManager::onRewardVideoClose();
        else return false;
        return true;
    }

    // Goes through app(), which creates the application object if there is none yet, so this also
    // works before anything else has needed it.
    void enterBackground() override { app()->applicationDidEnterBackground(); }
    void enterForeground() override { app()->applicationWillEnterForeground(); }

private:
    /// What the game's views see: its record, layers and switcher.
    ViewContext& context() const { return ViewContext::of(engine()); }
    // The native init entry creates the application object, as the phone's host does.
    TessalunaApp* app() { return game_.app() ? game_.app() : game_.nativeInit(); }

    std::unique_ptr<RecordingHostBridge> host_;  // never null
    Game game_;  // after the host: the game goes first and uninstalls it
};
}  // namespace

// A null host is replaced by a fresh recorder, which upholds the promise that host_ is never null;
// hostCalls dereferences it without a check.
std::unique_ptr<GameLink> makeGameLink(std::unique_ptr<RecordingHostBridge> host) {
    if (!host) host = std::make_unique<RecordingHostBridge>();
    return std::make_unique<GameAppLink>(std::move(host));
}

}  // namespace hosts
