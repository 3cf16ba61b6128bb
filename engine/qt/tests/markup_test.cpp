// The markup converter on a table of cases, escaping included.
#include "engine/qt/markup.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

// One row of the table: the markup given and the exact HTML expected, down to attribute spelling
// and the lower-case colour names that QColor gives back.
struct 用例 {
    const char* 标记;
    const char* 结果;
};

// In "[b][i]甲[/b]乙[/i]" the [/b] closes i and b, then opens i again, so 乙 stays italic. In
// "[[b]x[/b]" the first bracket's inside reads "[b", which is no tag: that one bracket becomes
// text and the scan resumes at the next character, where [b] is found. A bad colour or size still
// opens a bare span, so its closing tag has something to match.
TEST(标记转Qt测试, 用例表) {
    const 用例 表[] = {
        {"", ""},
        {"普通文字", "普通文字"},
        {"[color=#FFD700]金[/color]", "<span style=\"color:#ffd700\">金</span>"},
        {"[color=#f00]红[/color]", "<span style=\"color:#ff0000\">红</span>"},
        {"[color=#4FC3F7CC]半透[/color]", "<span style=\"color:#4fc3f7\">半透</span>"},
        {"[color=gray]灰[/color]", "<span style=\"color:#808080\">灰</span>"},
        {"[color=不是颜色]字[/color]", "<span>字</span>"},
        {"[b]粗[/b][i]斜[/i]", "<b>粗</b><i>斜</i>"},
        {"[lb]b]字[lb]/b[rb]", "[b]字[/b]"},
        {"[font_size=20]大[/font_size]", "<span style=\"font-size:20px\">大</span>"},
        {"[font_size=20px]大[/font_size]", "<span>大</span>"},
        {"[center]中[/center]", "<div align=\"center\">中</div>"},
        {"[color=#FFD700][b]大境界一览[/b][/color]\n",
         "<span style=\"color:#ffd700\"><b>大境界一览</b></span><br>"},
        // Links, with and without a target.
        {"[url=https://a.b/?x=1&y=2]点[/url]", "<a href=\"https://a.b/?x=1&amp;y=2\">点</a>"},
        {"[url]https://a.b[/url]后", "<a href=\"https://a.b\">https://a.b</a>后"},
        {"[url][b]x[/url]", "<a href=\"[b]x\">[b]x</a>"},
        {"[url]https://a.b", "<a href=\"https://a.b\">https://a.b</a>"},
        {"[url=a][url=b]x[/url][/url]", "<a href=\"a\">[url=b]x</a>[/url]"},
        // A target cannot leave its attribute.
        {"[url=x\" onclick=\"y]z[/url]", "<a href=\"x&quot; onclick=&quot;y\">z</a>"},
        {"[url=javascript:alert('1')]z[/url]", "<a href=\"javascript:alert(&#39;1&#39;)\">z</a>"},
        {"[color=red\" x=\"]z[/color]", "<span>z</span>"},
        // Badly nested, unclosed, unknown and stray tags.
        {"[b][i]甲[/b]乙[/i]", "<b><i>甲</i></b><i>乙</i>"},
        {"[b]没关", "<b>没关</b>"},
        {"[color=#FF0000][b]两层", "<span style=\"color:#ff0000\"><b>两层</b></span>"},
        {"[star − 1]与[稀有]", "[star − 1]与[稀有]"},
        {"[B]大写[/B]", "[B]大写[/B]"},
        {"多余[/b]闭合", "多余[/b]闭合"},
        {"[b=1]带值[/b]", "[b=1]带值[/b]"},
        {"[[b]x[/b]", "[<b>x</b>"},
        {"未完[color=#FFF", "未完[color=#FFF"},
        // Plain text is escaped; blanks and tabs kept.
        {"<b>&\"'</b>", "&lt;b&gt;&amp;&quot;&#39;&lt;/b&gt;"},
        {"a  b\tc", "a &nbsp;b&nbsp;&nbsp;&nbsp;&nbsp;c"},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the markup is
    // printed to tell which row failed.
    for (const auto& c : 表) EXPECT_EQ(标记转Qt(c.标记).toStdString(), c.结果) << "markup: " << c.标记;
}

// Square brackets pass through the escaping untouched, while angle brackets and the ampersand
// become entities and the line break becomes a br tag.
TEST(标记转Qt测试, 纯文本从不当作标记) {
    EXPECT_EQ(纯文本转Qt("[b]<i>孙&悟空</i>[/b]\n二行").toStdString(),
              "[b]&lt;i&gt;孙&amp;悟空&lt;/i&gt;[/b]<br>二行");
}

// The table compares strings; this case lets Qt's own HTML reader judge the result, so an entity
// or tag it reads differently would show up as changed text.
TEST(标记转Qt测试, Qt显示的文字与标记的文字一致) {
    QLabel 标签;
    标签.setTextFormat(Qt::RichText);
    标签.setText(标记转Qt("[color=#FFD700][b]<金币> & \"银\"[/b][/color] [url=https://x.y]链[/url]"));
    QTextDocument d;
    d.setHtml(标签.text());
    // Tags vanish and entities turn back into characters, so the brackets, ampersand and quotes
    // written as plain text must reappear exactly.
    EXPECT_EQ(d.toPlainText().toStdString(), "<金币> & \"银\" 链");
}

}  // namespace
