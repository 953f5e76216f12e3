#include "hosts/common/program_start.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/director.h"
#include "engine/core/engine.h"

namespace hosts {
namespace {
namespace fs = std::filesystem;

// The folders every asset package of the game has (its search paths): ok when all are there,
// else NotFound naming the missing ones.
eng::Status checkPackageParts(const std::string& assets) {
    std::string missing;
    for (const char* folder : {"common", "sound", "particle"}) {
        std::error_code ec;
        if (!fs::is_directory(fs::path(assets) / folder, ec)) missing += std::string(missing.empty() ? "" : ", ") + folder + "/";
    }
    if (missing.empty()) return eng::Status::ok();
    return eng::Status(eng::StatusCode::NotFound, "asset directory '" + assets +
                                                      "' is not the game's asset package: it has no " + missing +
                                                      " (pass the folder the 'assets' build target makes)");
}
}  // namespace

bool runsGame(const Options& o) { return !o.demo && o.showScene.empty(); }

eng::Result<std::vector<Command>> loadScript(const Options& o) {
    if (o.scriptFile.empty()) return std::vector<Command>{};
    const std::string& file = o.scriptFile;
    auto usage = [](std::string message) { return eng::Status(eng::StatusCode::InvalidArgument, std::move(message)); };
    std::error_code ec;
    if (fs::is_directory(file, ec)) return usage("script '" + file + "' is a directory, not a file");
    std::ifstream in(file);
    if (!in) return usage("cannot read script '" + file + "'");
    std::stringstream text;
    text << in.rdbuf();
    auto commands = parseScript(text.str());
    if (!commands) return usage(file + ":" + commands.status().message());
    return commands;
}

eng::Status prepareEngine(eng::Engine& engine, const Options& o, const std::string& defaultAssets,
                          const std::string& defaultData) {
    eng::Director& d = engine.director();
    d.setWinSize({float(o.width), float(o.height)});
    d.getRandom().setSeed(o.seed);
    std::error_code ec;
    std::string assets = o.assetsDir.empty() ? defaultAssets : o.assetsDir;
    if (!fs::is_directory(assets, ec)) {
        // The built-in demo scene and a shown scene file do without a package; the game does not.
        if (!o.assetsDir.empty() || runsGame(o)) {
            return eng::Status(eng::StatusCode::NotFound,
                               "asset directory '" + assets + "' cannot be read" +
                                   (o.assetsDir.empty() ? " (build the 'assets' target, or pass --assets DIR)" : ""));
        }
    } else if (runsGame(o)) {
        if (eng::Status parts = checkPackageParts(assets); !parts) return parts;
    }
    d.getFileUtils().setAssetRoot(assets);
    std::string data = o.dataDir.empty() ? defaultData : o.dataDir;
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec)) {
        return eng::Status(eng::StatusCode::IoError, "data directory '" + data + "' cannot be created");
    }
    // Kept absolute: the pictures the game keeps there are handed to other programs (the mail
    // composer), which do not share this process's working directory.
    if (const fs::path absolute = fs::absolute(data, ec); !ec) data = absolute.lexically_normal().string();
    d.getFileUtils().setWritablePath(data);
    d.getStore().open((fs::path(data) / "tessaluna.store").string());
    return eng::Status::ok();
}

}  // namespace hosts
