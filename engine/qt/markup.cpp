// The markup converter: a single pass over the text with a stack of open tags.
#include "engine/qt/markup.h"

#include <QColor>

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace {

// Escapes one run of plain text. Runs of blanks and line breaks are kept, as the game lays out
// columns with them.
void 转义(std::string_view 文本, std::string& out, bool 属性 = false) {
    char 上一个 = 0;
    for (char c : 文本) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            case '\n':
                out += 属性 ? "&#10;" : "<br>";
                break;
            case '\r':
                break;
            case '\t':
                out += 属性 ? "&#9;" : "&nbsp;&nbsp;&nbsp;&nbsp;";
                break;
            case ' ':
                out += (!属性 && 上一个 == ' ') ? "&nbsp;" : " ";
                break;
            default:
                out += c;
        }
        上一个 = c;
    }
}

// "#RGB", "#RRGGBB", "#RRGGBBAA" (alpha dropped) or a colour name; empty when not a colour.
std::string 颜色值(std::string_view v) {
    auto 十六进制 = [](std::string_view h) {
        for (char c : h)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        return true;
    };
    std::string_view h = v.starts_with('#') ? v.substr(1) : v;
    if (十六进制(h) && (h.size() == 3 || h.size() == 6 || h.size() == 8) &&
        (v.starts_with('#') || h.size() != 3)) {
        std::string 六位(h.substr(0, h.size() == 8 ? 6 : h.size()));
        QColor c(QString::fromLatin1("#" + 六位));
        if (c.isValid()) return c.name().toStdString();
    }
    for (char c : v)
        if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    QColor c(QString::fromLatin1(v.data(), static_cast<qsizetype>(v.size())));
    return c.isValid() ? c.name().toStdString() : "";
}

struct 打开的标签 {
    std::string 名称;
    std::string 开;
    std::string 闭;
};

class 转换器 {
  public:
    explicit 转换器(std::string_view s) : _s(s) {}

    std::string 运行() {
        std::size_t 文本起 = 0;
        std::size_t i = 0;
        while (i < _s.size()) {
            if (_s[i] != '[') {
                ++i;
                continue;
            }
            auto j = _s.find(']', i + 1);
            if (j == std::string_view::npos) break;
            std::string_view 体 = _s.substr(i + 1, j - i - 1);
            std::size_t 下一 = j + 1;
            转义(_s.substr(文本起, i - 文本起), _out);
            if (标签(体, 下一)) {
                i = 文本起 = 下一;
            } else {
                _out += '[';
                i = 文本起 = i + 1;
            }
        }
        转义(_s.substr(文本起), _out);
        while (!_栈.empty()) {
            _out += _栈.back().闭;
            _栈.pop_back();
        }
        return std::move(_out);
    }

  private:
    // Handles the tag whose inside is 体; 下一 starts after its ']' and may move past what it took.
    bool 标签(std::string_view 体, std::size_t& 下一) {
        if (体.starts_with('/')) return 关闭(体.substr(1));
        // [lb] and [rb] stand for literal brackets, so text can carry them without being read as tags.
        if (体 == "lb" || 体 == "rb") {
            _out += 体 == "lb" ? '[' : ']';
            return true;
        }
        auto eq = 体.find('=');
        std::string_view 名 = 体.substr(0, eq);
        bool 有值 = eq != std::string_view::npos;
        std::string_view 值 = 有值 ? 体.substr(eq + 1) : std::string_view{};
        if (名 == "b" && !有值) return 打开("b", "<b>", "</b>");
        if (名 == "i" && !有值) return 打开("i", "<i>", "</i>");
        if (名 == "center" && !有值) return 打开("center", "<div align=\"center\">", "</div>");
        if (名 == "color" && 有值) {
            auto c = 颜色值(值);
            return 打开("color", c.empty() ? "<span>" : "<span style=\"color:" + c + "\">", "</span>");
        }
        if (名 == "font_size" && 有值) {
            int n = 0;
            auto [p, ec] = std::from_chars(值.data(), 值.data() + 值.size(), n);
            bool 好 = ec == std::errc{} && p == 值.data() + 值.size() && n > 0 && n <= 400;
            return 打开("font_size", 好 ? "<span style=\"font-size:" + std::to_string(n) + "px\">" : "<span>",
                        "</span>");
        }
        if (名 == "url") {
            for (auto& t : _栈)
                if (t.名称 == "url") return false;  // links do not nest
            if (有值) {
                std::string 开 = "<a href=\"";
                转义(值, 开, true);
                开 += "\">";
                return 打开("url", 开, "</a>");
            }
            // [url]address[/url]: the inside is the address, shown as it stands.
            auto 尾 = _s.find("[/url]", 下一);
            std::string_view 地址 =
                _s.substr(下一, 尾 == std::string_view::npos ? std::string_view::npos : 尾 - 下一);
            _out += "<a href=\"";
            转义(地址, _out, true);
            _out += "\">";
            转义(地址, _out);
            _out += "</a>";
            下一 = 尾 == std::string_view::npos ? _s.size() : 尾 + 6;
            return true;
        }
        return false;
    }

    bool 打开(std::string 名, std::string 开, std::string 闭) {
        _out += 开;
        _栈.push_back({std::move(名), std::move(开), std::move(闭)});
        return true;
    }

    // Closes the innermost open tag of that name; tags opened inside it are closed and opened again
    // after it, so the output stays well nested.
    bool 关闭(std::string_view 名) {
        std::size_t k = _栈.size();
        while (k > 0 && _栈[k - 1].名称 != 名) --k;
        if (k == 0) return false;
        std::vector<打开的标签> 内层(_栈.begin() + static_cast<std::ptrdiff_t>(k), _栈.end());
        for (auto it = 内层.rbegin(); it != 内层.rend(); ++it) _out += it->闭;
        _out += _栈[k - 1].闭;
        _栈.resize(k - 1);
        for (auto& t : 内层) {
            _out += t.开;
            _栈.push_back(std::move(t));
        }
        return true;
    }

    std::string_view _s;
    std::string _out;
    std::vector<打开的标签> _栈;
};

}  // namespace

QString 标记转Qt(std::string_view 标记) {
    return QString::fromStdString(转换器(标记).运行());
}

QString 纯文本转Qt(std::string_view 文本) {
    std::string out;
    转义(文本, out);
    return QString::fromStdString(out);
}
