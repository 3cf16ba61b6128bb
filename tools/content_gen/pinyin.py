"""ASCII file names for the templates: the pinyin of each character, joined by underscores."""
PINYIN = {
    "一": "yi", "东": "dong", "丞": "cheng", "丹": "dan", "为": "wei", "之": "zhi", "九": "jiu",
    "云": "yun", "亲": "qin", "仙": "xian", "伤": "shang", "佳": "jia", "侍": "shi", "保": "bao",
    "修": "xiu", "催": "cui", "僵": "jiang", "兔": "tu", "兜": "dou", "八": "ba", "兵": "bing",
    "兽": "shou", "内": "nei", "军": "jun", "冤": "yuan", "冥": "ming", "出": "chu", "击": "ji",
    "分": "fen", "判": "pan", "券": "quan", "劈": "pi", "力": "li", "化": "hua", "十": "shi", "千": "qian",
    "华": "hua", "卫": "wei", "印": "yin", "卷": "juan", "压": "ya", "吊": "diao", "君": "jun", "味": "wei",
    "命": "ming", "啰": "luo", "啸": "xiao", "喽": "lou", "回": "hui", "圣": "sheng", "地": "di",
    "块": "kuai", "坠": "zhui", "型": "xing", "墨": "mo", "夜": "ye", "大": "da", "天": "tian", "头": "tou",
    "奖": "jiang", "女": "nv", "妖": "yao", "媚": "mei", "子": "zi", "官": "guan", "宝": "bao",
    "将": "jiang", "小": "xiao", "尸": "shi", "屏": "ping", "山": "shan", "巨": "ju", "币": "bi",
    "帅": "shuai", "师": "shi", "帽": "mao", "幡": "fan", "平": "ping", "幸": "xing", "幻": "huan",
    "幽": "you", "建": "jian", "强": "qiang", "录": "lu", "影": "ying", "御": "yu", "怒": "nu", "戒": "jie",
    "战": "zhan", "扫": "sao", "护": "hu", "抽": "chou", "招": "zhao", "指": "zhi", "控": "kong",
    "擎": "qing", "攻": "gong", "斗": "dou", "明": "ming", "春": "chun", "晶": "jing", "暴": "bao",
    "月": "yue", "木": "mu", "林": "lin", "枝": "zhi", "柏": "bai", "树": "shu", "桃": "tao", "棍": "gun",
    "横": "heng", "樱": "ying", "残": "can", "水": "shui", "池": "chi", "沧": "cang", "波": "bo",
    "泰": "tai", "洞": "dong", "海": "hai", "涛": "tao", "渊": "yuan", "溟": "ming", "潮": "chao",
    "澜": "lan", "灯": "deng", "灵": "ling", "焰": "yan", "爆": "bao", "爪": "zhua", "牙": "ya",
    "牛": "niu", "犀": "xi", "狩": "shou", "狼": "lang", "猴": "hou", "獠": "liao", "玄": "xuan",
    "率": "lv", "玉": "yu", "王": "wang", "环": "huan", "珠": "zhu", "琼": "qiong", "瑶": "yao",
    "甲": "jia", "白": "bai", "皮": "pi", "盔": "kui", "盘": "pan", "目": "mu", "相": "xiang", "瞳": "tong",
    "石": "shi", "破": "po", "碎": "sui", "碧": "bi", "空": "kong", "穿": "chuan", "笔": "bi", "符": "fu",
    "箱": "xiang", "粉": "fen", "紫": "zi", "红": "hong", "结": "jie", "翠": "cui", "色": "se", "花": "hua",
    "苍": "cang", "莲": "lian", "萝": "luo", "葵": "kui", "蓝": "lan", "虎": "hu", "虾": "xia", "蛇": "she",
    "蛟": "jiao", "蛮": "man", "螯": "ao", "蟠": "pan", "蟹": "xie", "血": "xue", "袋": "dai", "袍": "pao",
    "裂": "lie", "角": "jiao", "贼": "zei", "赤": "chi", "踏": "ta", "蹄": "ti", "身": "shen",
    "转": "zhuan", "轮": "lun", "运": "yun", "追": "zhui", "逐": "zhu", "速": "su", "遗": "yi", "醉": "zui",
    "金": "jin", "钉": "ding", "钱": "qian", "钳": "qian", "铁": "tie", "铜": "tong", "铠": "kai",
    "链": "lian", "镇": "zhen", "长": "zhang", "队": "dui", "防": "fang", "阵": "zhen", "霞": "xia",
    "露": "lu", "青": "qing", "面": "mian", "靴": "xue", "鞋": "xie", "韵": "yun", "顶": "ding",
    "项": "xiang", "额": "e", "风": "feng", "马": "ma", "骨": "gu", "髓": "sui", "鬃": "zong", "魂": "hun",
    "魄": "po", "鳞": "lin", "龙": "long", "龟": "gui", "信": "xin", "物": "wu", "铃": "ling", "渡": "du",
    "使": "shi", "锦": "jin", "鲤": "li", "姬": "ji", "尾": "wei", "狐": "hu", "执": "zhi", "纸": "zhi",
    "鸢": "yuan", "织": "zhi", "凤": "feng", "羽": "yu", "万": "wan", "年": "nian", "雪": "xue",
    "参": "shen", "满": "man", "星": "xing", "尘": "chen", "方": "fang", "寸": "cun", "问": "wen",
    "心": "xin",
    "葛": "ge", "衣": "yi", "短": "duan", "打": "da", "岫": "xiu", "舞": "wu", "嫦": "chang", "娥": "e", "儿": "er", "国": "guo", "主": "zhu", "丝": "si", "耳": "er", "鼠": "shu",
}


def ascii_name(name):
    parts = []
    for ch in name:
        if ch.isascii():
            parts.append(ch.lower())
        elif ch in PINYIN:
            parts.append(PINYIN[ch])
        else:
            raise SystemExit("no pinyin for %s in %s" % (ch, name))
    return "_".join(parts)
