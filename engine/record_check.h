// Reading one record of a save as outside input: every value is checked against what the game can
// write (a finite number in its range, valid UTF-8 no longer than the game writes, a list no longer
// than its capacity). A bad value takes its default, a number out of range is held to the range,
// and what was mended is noted; one warning line names the record and the mends when the check ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record.h"

class 记录校验 {
  public:
    // Names, ids, types and paths the game writes stay far below this; descriptions below the long one.
    static constexpr std::size_t 短文本上限 = 256;
    static constexpr std::size_t 长文本上限 = 4096;

    // 标签: the owner's log tag ("[L灵宠]"); 记录名: the save record ("灵宠数据").
    记录校验(std::string 标签, std::string 记录名);
    ~记录校验();  // logs the one warning line, unless 结束 already did
    记录校验(const 记录校验&) = delete;
    记录校验& operator=(const 记录校验&) = delete;

    // Whole numbers: an absent key gives the default silently; a number (a real one is truncated) is
    // held to 最小 … 最大; any other kind, NaN or infinity gives the default and is noted.
    std::int64_t 整数(const 字典& d, std::string_view 键, std::int64_t 默认值, std::int64_t 最小,
                      std::int64_t 最大);
    std::int64_t 整数值(const 字典& v, std::string_view 名, std::int64_t 默认值, std::int64_t 最小,
                        std::int64_t 最大);
    // A counter or amount: 0 … 记录::计数上限.
    std::int64_t 计数(const 字典& d, std::string_view 键, std::int64_t 默认值 = 0);
    // Reals by the same rules.
    double 浮点(const 字典& d, std::string_view 键, double 默认值, double 最小, double 最大);
    double 浮点值(const 字典& v, std::string_view 名, double 默认值, double 最小, double 最大);
    // A boolean (a number counts as one); any other kind gives the default and is noted.
    bool 布尔(const 字典& d, std::string_view 键, bool 默认值);
    // Texts: valid UTF-8 of at most 最长字节 bytes; anything else gives the default and is noted.
    std::string 文本(const 字典& d, std::string_view 键, std::string 默认值 = "",
                     std::size_t 最长字节 = 短文本上限);
    std::string 文本值(const 字典& v, std::string_view 名, std::string 默认值 = "",
                       std::size_t 最长字节 = 短文本上限);
    // Whether a text would be taken as it is by 文本 (notes nothing).
    static bool 是合格文本(const 字典& v, std::size_t 最长字节 = 短文本上限);
    // The same for a key of a saved object (an id, a name, an attribute).
    static bool 是合格键(std::string_view 键, std::size_t 最长字节 = 短文本上限);

    // Lists: true while one more entry fits; the first refusal notes that the list was cut.
    bool 容得下(std::string_view 名, std::size_t 已有, std::size_t 容量);
    // Any other mend: a repeated or unknown id, an entry of the wrong kind. 说明 is the game's own
    // text, never a value from the save.
    void 记下(std::string_view 说明);

    bool 有修正() const { return _次数 > 0; }
    std::size_t 修正次数() const { return _次数; }
    // Logs the warning now when anything was mended; later notes log nothing more.
    void 结束();

  private:
    std::string _标签;
    std::string _记录名;
    std::vector<std::string> _说明;    // the first few distinct mends, for the log line
    std::vector<std::string> _已截断;  // lists already noted as cut
    std::size_t _次数 = 0;
    bool _已结束 = false;
};
