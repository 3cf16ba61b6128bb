// 属性展示文本: the character window's two columns of current values — basic information and gain
// bonuses — rebuilt whole from L属性 whenever it announces a change.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"

class 属性展示文本 : public 控件 {
  public:
    属性展示文本();

    const std::string& 基础信息文本() const { return _基础; }
    const std::string& 增益属性文本() const { return _增益; }
    void 属性显示更新();
    // 1.0亿 from a hundred million, 1.0万 from ten thousand, else plain digits.
    static std::string 格式化数值(std::int64_t 数值);

    信号<> 内容变化;

  protected:
    void _进入树() override;

  private:
    std::string _基础, _增益;
    连接组 _连接;
};
