/*
 * Turns the text of a .fnt file into a BMFontData and places strings with it. Loading resolves the
 * name to a path, reads the text and hands both to parseBMFont, where readLines cuts it into
 * lines, splitLine cuts a line into fields and a FieldReader converts them to numbers. Those
 * fields are views into the file text, so what the font keeps is copied out of them. Number errors
 * collect in one string that readLines tests after each line. Layout reads the finished font
 * through findGlyph and kerning and changes nothing in it.
 */
#include "engine/media/bmfont.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/platform/file_utils.h"

namespace eng {
namespace {

using Fields = std::vector<std::pair<std::string_view, std::string_view>>;

// Counting '\r' as a space lets files with CRLF line ends parse: otherwise the last value of a
// line would keep the '\r' and fail as a number.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// Splits "tag key=value key="quoted value" ..." into its tag and fields. False on an
/// unterminated quote.
bool splitLine(std::string_view line, std::string_view& tag, Fields& fields) {
    fields.clear();
    size_t i = 0;
    auto skipSpaces = [&] { while (i < line.size() && isSpace(line[i])) ++i; };
    skipSpaces();
    const size_t tagStart = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    tag = line.substr(tagStart, i - tagStart);
    // Each round consumes at least one character, even for a stray '=', which yields an empty key,
    // so the loop ends. A key without '=' is stored with an empty value, and a blank line gives an
    // empty tag and no fields.
    while (true) {
        skipSpaces();
        if (i >= line.size()) return true;
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && !isSpace(line[i])) ++i;
        std::string_view key = line.substr(keyStart, i - keyStart);
        std::string_view value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) return false;
                value = line.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const size_t valueStart = i;
                while (i < line.size() && !isSpace(line[i])) ++i;
                value = line.substr(valueStart, i - valueStart);
            }
        }
        fields.emplace_back(key, value);
    }
}

/// Typed access to one line's fields; the first malformed number is remembered as the error.
class FieldReader {
public:
    FieldReader(const Fields& fields, int lineNumber, std::string& error)
        : fields_(fields), lineNumber_(lineNumber), error_(error) {}

    std::string_view text(std::string_view key) const {
        // When a key is repeated on a line, the first one wins.
        for (const auto& [k, v] : fields_)
            if (k == key) return v;
        return {};
    }
    bool has(std::string_view key) const {
        return std::any_of(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == key; });
    }
    int integer(std::string_view key, int fallback = 0) {
        if (!has(key)) return fallback;
        // The whole list is parsed though just its first entry is used, so "5,x" is still an
        // error. A key with an empty value gives the fallback.
        std::vector<int> values = list(key);
        return values.empty() ? fallback : values[0];
    }
    /// A comma-separated list of integers, padded with zeros to at least minCount entries.
    std::vector<int> list(std::string_view key, size_t minCount = 0) {
        std::vector<int> values;
        std::string_view rest = text(key);
        // An empty value or a trailing comma ends the loop without an error, while an empty item
        // in the middle, as in "1,,2", fails.
        while (has(key) && !rest.empty()) {
            const size_t comma = rest.find(',');
            std::string_view item = rest.substr(0, comma);
            int value = 0;
            auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            // The number must fill the whole item: from_chars skips no spaces and takes no '+', so
            // "1, 2" fails at its second item. A number too large for int is refused here too.
            if (ec != std::errc() || end != item.data() + item.size()) {
                fail(key, item);
                break;
            }
            values.push_back(value);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        if (values.size() < minCount) values.resize(minCount, 0);
        return values;
    }

private:
    void fail(std::string_view key, std::string_view item) {
        if (!error_.empty()) return;
        error_ = "line " + std::to_string(lineNumber_) + ": '" + std::string(key) + "' has the value '" +
                 std::string(item) + "', which is not a whole number";
    }

    const Fields& fields_;
    int lineNumber_;
    // Refers to a string that outlives this reader, so an error found here is seen by readLines
    // after the reader's line is done.
    std::string& error_;
};

std::string resolvePage(const std::string& fntPath, std::string_view file) {
    namespace fs = std::filesystem;
    fs::path page(file);
    if (page.is_absolute()) return page.string();
    fs::path dir = fs::path(fntPath).parent_path();
    // Normalising works on the path's text without touching the disk: "fonts/ui.fnt" with
    // "../img/a.png" gives "img/a.png".
    return dir.empty() ? page.lexically_normal().string() : (dir / page).lexically_normal().string();
}

void readInfo(FieldReader& f, BMFontData& font) {
    font.face = std::string(f.text("face"));
    font.size = f.integer("size");
    // The minimum of 4 makes the indexing below valid even when the key is absent or short: "1,2"
    // gives up 1, right 2, down 0, left 0.
    std::vector<int> padding = f.list("padding", 4);
    font.paddingUp = padding[0];
    font.paddingRight = padding[1];
    font.paddingDown = padding[2];
    font.paddingLeft = padding[3];
    std::vector<int> spacing = f.list("spacing", 2);
    font.spacingX = spacing[0];
    font.spacingY = spacing[1];
}

void readCommon(FieldReader& f, BMFontData& font) {
    font.lineHeight = f.integer("lineHeight");
    font.base = f.integer("base");
    font.scaleW = f.integer("scaleW");
    font.scaleH = f.integer("scaleH");
    font.pageCount = f.integer("pages");
}

BMFontGlyph readGlyph(FieldReader& f) {
    BMFontGlyph g;
    // The cast would turn a negative id into a huge code point, so readLines checks the range
    // before calling this.
    g.id = char32_t(f.integer("id"));
    g.x = f.integer("x");
    g.y = f.integer("y");
    g.width = f.integer("width");
    g.height = f.integer("height");
    g.xoffset = f.integer("xoffset");
    g.yoffset = f.integer("yoffset");
    g.xadvance = f.integer("xadvance");
    g.page = f.integer("page");
    return g;
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

/// Reads every line into font; false with the reason on the first unusable line.
bool readLines(const std::string& text, const std::string& fntPath, BMFontData& font, bool& sawCommon,
               std::string* error) {
    std::string problem;
    Fields fields;
    std::string_view tag;
    std::string_view rest(text);
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const size_t newline = rest.find('\n');
        std::string_view line = rest.substr(0, newline);
        // The last line may lack a newline; then everything left is removed, which ends the loop.
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        if (!splitLine(line, tag, fields))
            return fail(error, "line " + std::to_string(lineNumber) + ": a quoted value is not closed");
        // Numbers are converted when a branch below asks for them, so a malformed number under an
        // ignored tag or key does not refuse the file.
        FieldReader f(fields, lineNumber, problem);
        if (tag == "info") {
            readInfo(f, font);
        } else if (tag == "common") {
            readCommon(f, font);
            sawCommon = true;
        } else if (tag == "page" && f.has("file")) {
            const int id = f.integer("id");
            // The range is judged only if the number parsed, so that "id=99,x" is reported as a
            // bad number and not as a page out of range.
            if (problem.empty() && (id < 0 || id >= kMaxBMFontPages))
                return fail(error, "line " + std::to_string(lineNumber) + ": page id " + std::to_string(id) +
                                       " is outside 0.." + std::to_string(kMaxBMFontPages - 1));
            font.pages[id] = resolvePage(fntPath, f.text("file"));
        } else if (tag == "char") {
            if (!f.has("id")) return fail(error, "line " + std::to_string(lineNumber) + ": a char without an id");
            const int id = f.integer("id");
            if (problem.empty() && (id < 0 || id > kMaxBMFontCharId))
                return fail(error, "line " + std::to_string(lineNumber) + ": char id " + std::to_string(id) +
                                       " is not a Unicode code point");
            BMFontGlyph g = readGlyph(f);
            // A later char line with the same id replaces the earlier glyph; page and kerning
            // lines behave the same way.
            font.glyphs[g.id] = g;
        } else if (tag == "kerning") {
            const char32_t first = char32_t(f.integer("first")), second = char32_t(f.integer("second"));
            font.kernings[{first, second}] = f.integer("amount");
        }
        // Values from a line with a bad number may already be in font by now; that is harmless
        // because parseBMFont drops the font on failure.
        if (!problem.empty()) return fail(error, problem);
    }
    return true;
}

}  // namespace

const BMFontGlyph* BMFontData::findGlyph(char32_t c) const {
    auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
}

int BMFontData::kerning(char32_t first, char32_t second) const {
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0 : it->second;
}

Result<BMFontData> parseBMFont(const std::string& text, const std::string& fntPath) {
    auto malformed = [](std::string why) { return Status(StatusCode::Malformed, std::move(why)); };
    // Other BMFont forms are recognised by their first characters before any line is read, so the
    // message names the real cause instead of a missing 'common' line.
    if (text.rfind("BMF", 0) == 0) {
        return malformed("this is a binary BMFont file; export the font in the text format");
    }
    if (text.rfind("<?xml", 0) == 0) return malformed("this is an XML BMFont file; export the font in the text format");
    BMFontData font;
    bool sawCommon = false;
    std::string problem;
    if (!readLines(text, fntPath, font, sawCommon, &problem)) return malformed(problem);
    if (!sawCommon) return malformed("no 'common' line: not a BMFont text file");
    // A line without the key leaves 0 and is refused here too. Layout multiplies by this height,
    // so 0 would put all lines on top of each other.
    if (font.lineHeight <= 0) return malformed("the 'common' line needs a positive lineHeight");
    return font;
}

Result<BMFontData> loadBMFont(const FileUtils& files, const std::string& name) {
    const std::string path = files.fullPathForFilename(name);
    std::optional<std::string> text = path.empty() ? std::nullopt : files.readText(path);
    if (!text) {
        return Status(StatusCode::NotFound,
                      "font file '" + name + "' not found or unreadable in the asset search paths");
    }
    // The resolved path is passed, not the asked name, so that page pictures are looked for beside
    // the file that was found.
    Result<BMFontData> font = parseBMFont(*text, path);
    if (!font) return Status(font.status().code(), "font file '" + name + "': " + font.status().message());
    return font;
}

BMFontLayout layoutText(const BMFontData& font, std::u32string_view text) {
    BMFontLayout layout;
    layoutText(font, text, layout);
    return layout;
}

void layoutText(const BMFontData& font, std::u32string_view text, BMFontLayout& layout) {
    // The old result is reset before the test for empty text, so a reused layout never keeps
    // earlier quads.
    layout.quads.clear();
    layout.size = Size();
    layout.lineCount = 0;
    if (text.empty()) return;
    // A trailing newline counts as one more, empty line: "A\n" has 2 lines.
    layout.lineCount = int(std::count(text.begin(), text.end(), U'\n')) + 1;
    const float lineHeight = float(font.lineHeight);
    const float blockHeight = float(layout.lineCount) * lineHeight;
    float pen = 0, lineWidth = 0, widest = 0;
    int line = 0;
    char32_t previous = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r') continue;
        if (c == U'\n') {
            widest = std::max(widest, lineWidth);
            pen = lineWidth = 0;
            // Forgetting the previous character keeps kerning from reaching across a line break.
            previous = 0;
            ++line;
            continue;
        }
        if (previous) pen += float(font.kerning(previous, c));
        // Set before the glyph lookup, so a character the font lacks still separates its
        // neighbours and they are not kerned as a pair.
        previous = c;
        const BMFontGlyph* g = font.findGlyph(c);
        if (!g) continue;
        // With lineHeight 20 and two lines the block is 40 high, so the tops are at 40 and 20. A
        // glyph on the first line with yoffset 3 and height 10 gets its bottom edge at 40 - 3 - 10
        // = 27.
        const float lineTop = blockHeight - float(line) * lineHeight;
        BMFontQuad quad;
        quad.codepoint = c;
        quad.page = g->page;
        quad.source = Rect(float(g->x), float(g->y), float(g->width), float(g->height));
        quad.dest = Rect(pen + float(g->xoffset), lineTop - float(g->yoffset) - float(g->height), float(g->width),
                         float(g->height));
        quad.index = i;
        quad.line = line;
        layout.quads.push_back(quad);
        pen += float(g->xadvance);
        // A glyph may reach past its advance: at pen 0 with xoffset 2, width 12 and xadvance 10,
        // the pen ends at 10 but the line is 14 wide.
        lineWidth = std::max({lineWidth, pen, quad.dest.getMaxX()});
    }
    // The last line has no newline after it to count its width, so it is added here.
    widest = std::max(widest, lineWidth);
    layout.size = Size(widest, blockHeight);
}

BMFontLayout layoutText(const BMFontData& font, std::string_view utf8) { return layoutText(font, decodeUtf8(utf8)); }

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    decodeUtf8(utf8, out);
    return out;
}

void decodeUtf8(std::string_view utf8, std::u32string& out) {
    constexpr char32_t kReplacement = 0xFFFD;
    out.clear();
    // Each code point uses at least one byte, so the byte count is always enough room.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text costs one byte here; its leftover continuation
        // bytes then fail as leads, one replacement each.
        if (extra < 0 || i + size_t(extra) >= utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for C3 A9 it is 0x1F, leaving 3, and the
        // next byte makes (3 shifted left by 6) + 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) { valid = false; break; }
            c = (c << 6) | (next & 0x3F);
        }
        // The smallest value each length may encode; overlong forms such as C0 80 fall below it
        // and are refused.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Moving one byte, not the whole sequence, keeps valid characters after a bad lead: E2
            // 41 42 gives U+FFFD, then "AB".
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(extra) + 1;
    }
}

}  // namespace eng
