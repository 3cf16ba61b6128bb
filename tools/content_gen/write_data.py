#!/usr/bin/env python3
"""Writes the game's item and enemy templates (one JSON file each) into resources/.

The tables below are the game's content: the ten equipment sets and what they are made of, the
gems, the consumables, the enemies of every wild area and dungeon. Numbers follow a few curves per
tier (area 1 to 10) so that each area asks for more level and gear than the one before. Run it from
the repository root; it rewrites the files it owns and leaves every other file alone.
"""
import json
import os
import sys

from pinyin import ascii_name

OUT = sys.argv[1] if len(sys.argv) > 1 else "."

written = []


def write(folder, name, record):
    path = os.path.join(OUT, folder, ascii_name(name) + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if path in written:
        raise SystemExit("two templates share the file name " + path)
    written.append(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(record, f, ensure_ascii=False, indent=2)
        f.write("\n")


def item(name, desc, kind, folder, quality=1, part=None, stack=1, price=10, attrs=None, effect=None):
    record = {"名字": name, "描述": desc, "类型": kind, "品质": quality}
    if part is not None:
        record["部位"] = part
    record["图标"] = folder + "icons/" + name + ".png"
    record["最大数量"] = stack
    record["价格"] = price
    if attrs:
        record["属性"] = attrs
    if effect:
        record["效果配置"] = effect
    write(folder, name, record)


# Item types and equipment parts as the templates store them.
EQUIP, CONSUMABLE, HP_PILL, MP_PILL, SKILL_BOOK, LOOK, MATERIAL, GEM, ARTIFACT = 1, 2, 3, 4, 5, 6, 7, 8, 9
TOKEN, GIFT = 11, 12
WEAPON, HELMET, BOOTS, ARMOUR, NECKLACE, RING, CAPE, TREASURE = 1, 2, 3, 4, 5, 6, 7, 8

XW = "resources/wp/xw/"
ZB, XHP, CL, BS, HZ, JNS, FB, LW = ("resources/zb/", "resources/wp/xhp/", "resources/wp/cl/", "resources/wp/bs/",
                                    "resources/wp/hz/", "resources/wp/jns/", "resources/wp/fb/", "resources/wp/lw/")

# ---- equipment sets: one per wild area, tier 1 to 10 -------------------------------------------
SETS = [
    (["玄兔棍", "玄兔帽子", "玄兔马甲", "玄兔鞋子", "玄兔项链", "玄兔戒指"], "兔骨",
     "月宫玉兔遗下的旧物，沾着一缕桂花香。"),
    (["建木分天棍", "建木战盔", "建木铠甲", "建木战靴", "建木项链", "建木戒指"], "木之髓",
     "取自通天建木的枝干，坚韧而有生气。"),
    (["青铜棍", "青铜盔", "青铜甲", "青铜靴", "青铜项链", "青铜戒指"], "青铜碎块",
     "山贼从古墓里掘出的青铜器，重新锻打而成。"),
    (["啸月棍", "啸月兜帽", "啸月战袍", "啸月战靴", "啸月吊坠", "啸月指环"], "狼牙",
     "幽狼涧的狼王对月长啸，余音凝在其中。"),
    (["怒涛棍", "怒涛战盔", "怒涛战甲", "怒涛战靴", "怒涛项链", "怒涛指环"], "虾钳",
     "东海入口的浪头拍打百年，炼成此物。"),
    (["葵水棍", "葵水战盔", "葵水战袍", "葵水战靴", "葵水吊坠", "葵水指环"], "蟹螯",
     "东海深处的葵水精华所凝，触手冰凉。"),
    (["苍獠破阵棍", "苍獠破阵盔", "苍獠破阵铠", "苍獠破阵靴", "苍獠破阵坠", "苍獠破阵戒"], "铁鬃兽皮",
     "封豨岭的獠牙兽破阵而出，其势犹在。"),
    (["铁蹄踏阵棍", "铁蹄踏阵盔", "铁蹄踏阵靴", "铁蹄踏阵铠", "铁蹄踏阵坠", "铁蹄踏阵戒"], "蛮牛角",
     "撼山谷的蛮牛踏过千军，蹄声如雷。"),
    (["碎风逐影棍", "碎风逐影帽", "碎风逐影靴", "碎风逐影甲", "碎风逐影链", "碎风逐影戒"], "碎风爪",
     "碎风崖上追风逐影的猎手所留，轻如无物。"),
    (["金瞳裂云棍", "金瞳裂云盔", "金瞳裂云靴", "金瞳裂云甲", "金瞳裂云链", "金瞳裂云戒"], "虎皮",
     "虎啸林白额大圣的金瞳一怒，云为之裂。"),
]
MATERIAL_TEXT = ["玄兔脱下的骨头，可用来强化玄兔套装。", "建木的精髓，可用来强化建木套装。",
                 "古青铜的碎块，可用来强化青铜套装。", "幽狼的利牙，可用来强化啸月套装。",
                 "虾兵的铁钳，可用来强化怒涛套装。", "蟹将的巨螯，可用来强化葵水套装。",
                 "铁鬃兽的厚皮，可用来强化苍獠破阵套装。", "蛮牛的弯角，可用来强化铁蹄踏阵套装。",
                 "碎风崖猎手的爪子，可用来强化碎风逐影套装。", "猛虎的皮毛，可用来强化金瞳裂云套装。"]

# Per tier: weapon attack, armour defence, armour life; the other parts are shares of these.
WEAPON_ATK = [6, 13, 22, 34, 50, 70, 95, 125, 160, 200]
ARMOUR_DEF = [3, 6, 10, 15, 22, 31, 42, 55, 70, 88]
ARMOUR_HP = [20, 45, 80, 130, 200, 290, 400, 540, 710, 900]
EQUIP_PRICE = [15, 35, 60, 100, 150, 220, 300, 400, 520, 660]


def part_of(name):
    for keys, part in (("棍", WEAPON), ("帽盔", HELMET), ("鞋靴", BOOTS), ("甲袍铠", ARMOUR),
                       ("链坠", NECKLACE), ("戒环", RING)):
        if any(k in name for k in keys):
            return part
    raise SystemExit("no part for " + name)


def part_attrs(part, t):
    w, d, h = WEAPON_ATK[t], ARMOUR_DEF[t], ARMOUR_HP[t]
    tier = t + 1
    return {
        WEAPON: {"攻击力": w},
        HELMET: {"防御力": max(int(d * 0.7), 1), "生命值": int(h * 0.6)},
        ARMOUR: {"防御力": d, "生命值": h},
        BOOTS: {"防御力": max(int(d * 0.5), 1), "攻击速度": round(0.02 + 0.005 * tier, 3)},
        NECKLACE: {"生命值": int(h * 0.5), "法力值": int(h * 0.3), "暴击率": round(0.02 + 0.004 * tier, 3)},
        RING: {"攻击力": max(int(w * 0.4), 1), "暴击伤害": round(0.05 + 0.015 * tier, 3)},
    }[part]


PART_WORD = {WEAPON: "棍", HELMET: "头盔", ARMOUR: "衣服", BOOTS: "鞋子", NECKLACE: "项链", RING: "戒指"}

SET_NAMES = ["玄兔套装", "建木套装", "青铜套装", "啸月套装", "怒涛套装", "葵水套装", "苍獠破阵套装", "铁蹄踏阵套装",
             "碎风逐影套装", "金瞳裂云套装"]
for t, (pieces, material, lore) in enumerate(SETS):
    for name in pieces:
        part = part_of(name)
        item(name, "%s之%s。%s" % (SET_NAMES[t], PART_WORD[part], lore), EQUIP, ZB, part=part,
             price=EQUIP_PRICE[t], attrs=part_attrs(part, t))
    item(material, MATERIAL_TEXT[t], MATERIAL, CL, quality=min(1 + t // 3, 4), stack=9999, price=5 * (t + 1))

item("大圣遗风", "齐天大圣留下的披风，每强化一级气运+1，品质随强化等级提升。", EQUIP, ZB, part=CAPE, price=1000,
     attrs={"气运": 0})
item("灵明石魄", "花果山仙石的一点灵明，强化越高，攻防生命法力加成越多（每级+1%）。", EQUIP, ZB, part=TREASURE,
     price=1000)

item("葛衣短打", "葛布缝成的短打衣裳，不知被谁藏在花果山的水里，至今仍带着水汽。", EQUIP, ZB, quality=3, part=ARMOUR,
     price=100, attrs={"防御力": 8, "生命值": 60, "气运": 2})

# ---- skill books: one per skill, named after it ---------------------------------------------------
SKILLS = ["破天一棍", "横扫千军", "灵蛇出洞", "力劈华山", "风卷残云", "蛟龙出海", "泰山压顶", "裂地擎天"]
for i, skill in enumerate(SKILLS):
    item(skill, "记载着「%s」的秘籍。未学会时阅读可习得此技能，已学会则增加50点技能经验。" % skill, SKILL_BOOK, JNS,
         quality=min(2 + i // 2, 5), stack=999, price=100 * (i + 1), effect={"类型": "技能书", "技能ID": skill})

# ---- gems: five kinds, eight grades ---------------------------------------------------------------
GEMS = [("攻击", "攻击力", [6, 14, 21, 29, 36, 43, 51, 60]), ("防御", "防御力", [2, 5, 8, 10, 13, 16, 18, 20]),
        ("攻速", "攻击速度", [0.02, 0.04, 0.06, 0.08, 0.1, 0.13, 0.16, 0.2]),
        ("暴击", "暴击率", [0.02, 0.04, 0.06, 0.08, 0.1, 0.13, 0.16, 0.2]),
        ("爆伤", "暴击伤害", [0.05, 0.12, 0.2, 0.3, 0.42, 0.56, 0.7, 0.85])]
GEM_QUALITY = [1, 1, 2, 2, 3, 4, 5, 6]
for kind, attr, values in GEMS:
    for level, value in enumerate(values, start=1):
        shown = ("+%d%%" % round(value * 100)) if isinstance(value, float) else ("+%d" % value)
        item("%s宝石%d" % (kind, level), "镶嵌后%s%s。三颗可合成一颗高一阶的宝石。" % (attr, shown), GEM, BS,
             quality=GEM_QUALITY[level - 1], stack=9999, price=50 * 3 ** (level - 1), attrs={attr: value})

# ---- currencies, crystals, tickets, charms and other materials ------------------------------------
MATERIALS = [
    ("灵韵结晶", "天地灵韵凝成的结晶。分解神话、仙器装备可得，用于强化大圣遗风与灵明石魄。", 3, 5),
    ("妖魂玉", "妖物魂魄所化的玉石，仙坊里可以换取珍品。", 3, 5),
    ("翠灵晶", "东海龙宫出产的翠绿晶石，法宝进阶所需。", 4, 20),
    ("冥魂结晶", "幽冥地府深处的幽光结晶，法宝进阶所需。", 4, 20),
    ("强化石", "蕴含锻造之力的奇石。", 2, 20),
    ("幻天宝录", "记载七十二变的残页，可提升幻化形象的熟练度。", 3, 30),
    ("化灵丹", "化灵之用的丹药，令灵宠化作技能书。", 3, 50),
    ("抽奖券", "祈愿殿抽奖所用的券。", 3, 0),
    ("宝箱券", "祈愿殿翻牌所用的券。", 3, 0),
    ("幸运符", "强化时放入幸运符格，成功率+5%。每次强化消耗一张。", 3, 50),
    ("保护符", "强化时放入保护符格，+10以上强化失败不降级。每次强化消耗一张。", 4, 80),
]
for name, desc, quality, price in MATERIALS:
    item(name, desc, MATERIAL, CL, quality=quality, stack=99999, price=price)

# ---- consumables ----------------------------------------------------------------------------------
item("回春丹", "战斗中服用，立即恢复30%生命值。", HP_PILL, XHP, quality=2, stack=999, price=20,
     effect={"类型": "比例回血", "数值": 0.3, "冷却": 10})
item("回血丹", "战斗中服用，立即恢复200点生命值。", HP_PILL, XHP, stack=999, price=10,
     effect={"类型": "固定回血", "数值": 200, "冷却": 10})
item("回蓝丹", "战斗中服用，立即恢复30%法力值。", MP_PILL, XHP, quality=2, stack=999, price=20,
     effect={"类型": "比例回蓝", "数值": 0.3, "冷却": 10})
item("修为丹", "服用后一小时内修为获取+50%。", CONSUMABLE, XHP, quality=3, stack=999, price=100,
     effect={"类型": "百分比", "属性名": "修为加成", "数值": 0.5, "持续时间": 3600})
item("爆率丹", "服用后一小时内掉落率+30%。", CONSUMABLE, XHP, quality=3, stack=999, price=100,
     effect={"类型": "掉率加成", "数值": 0.3, "持续秒数": 3600})
item("战斗丹", "服用后十分钟内攻击力+10%。", CONSUMABLE, XHP, quality=2, stack=999, price=50,
     effect={"类型": "百分比", "属性名": "攻击力", "数值": 0.1, "持续时间": 600})
item("九转灵兽丹", "在灵宠窗口选中灵宠后使用，强化灵宠。", CONSUMABLE, XHP, quality=4, stack=999, price=200,
     effect={"类型": "九转灵兽丹"})
item("灵犀玉露", "在灵宠窗口选中灵宠后使用，随机一项资质+1。", CONSUMABLE, XHP, quality=3, stack=9999, price=20,
     effect={"类型": "灵犀玉露"})
for name, lo, hi, quality in (("小钱袋", 500, 1000, 1), ("大钱袋", 2000, 5000, 2), ("巨型钱袋", 10000, 20000, 3)):
    item(name, "打开可获得%d到%d金币。" % (lo, hi), CONSUMABLE, XHP, quality=quality, stack=999, price=10,
         effect={"类型": "随机金币", "最小值": lo, "最大值": hi})
for name, lo, hi, quality in (("小灵石袋", 50, 100, 2), ("大灵石袋", 200, 500, 3)):
    item(name, "打开可获得%d到%d灵石。" % (lo, hi), CONSUMABLE, XHP, quality=quality, stack=999, price=10,
         effect={"类型": "随机灵石", "最小值": lo, "最大值": hi})
CHESTS = [("金币宝箱", 2, "满载金银的宝箱，也许藏着八十八十的幻化。"),
          ("灵石宝箱", 3, "灵石堆成的宝箱，也许藏着莲花化身的幻化。"),
          ("灵韵宝箱", 4, "灵韵缭绕的宝箱，也许藏着红粉佳猴的幻化。"),
          ("魂玉宝箱", 5, "魂玉镶边的宝箱，也许藏着紫色韵味的幻化。")]
for name, quality, desc in CHESTS:
    item(name, desc, CONSUMABLE, XHP, quality=quality, stack=999, price=50 * quality, effect={"类型": "宝箱"})
item("宝石箱子", "打开可随机获得一颗一阶宝石。", CONSUMABLE, XHP, quality=2, stack=999, price=30,
     effect={"类型": "宝石箱子"})

# ---- appearances found in chests and in the lottery -----------------------------------------------
for name, quality in (("八十八十", 4), ("莲花化身", 5), ("红粉佳猴", 5), ("紫色韵味", 6), ("方寸问心", 4)):
    item(name, "使用后解锁幻化形象「%s」；已拥有时分解为幻天宝录×10。" % name, LOOK, HZ, quality=quality, price=500,
         effect={"类型": "换装", "形象名称": name})

# ---- artifact chests of the dungeons --------------------------------------------------------------
ARTIFACTS = [("碧龙之鳞", "东海龙宫"), ("控潮印", "东海龙宫"), ("碧波龟屏", "东海龙宫"), ("沧澜珠", "东海龙宫"),
             ("赤霞琼枝", "东海龙宫"), ("判官笔", "幽冥地府"), ("幽魂灯", "幽冥地府"), ("招魂幡", "幽冥地府"),
             ("镇魂钉", "幽冥地府"), ("轮回盘", "幽冥地府")]
for i, (name, place) in enumerate(ARTIFACTS):
    item(name + "宝箱", "%s的宝箱，打开后解锁法宝「%s」；已解锁时分解为进阶材料。" % (place, name), ARTIFACT, FB,
         quality=4 + (i % 5) // 2, price=500, effect={"类型": "法宝", "法宝ID": name})

# ---- fate partners: their tokens, and the gifts that raise their affection --------------------------
PARTNERS = ("风铃渡使", "锦鲤仙姬", "九尾狐仙", "金狐执符", "紫霞仙子", "纸鸢灵使", "月华织灵", "桃花仙使", "云岫仙使",
            "狐月舞灵", "粉雪狐姬", "白骨妖姬", "嫦娥仙子", "女儿国主", "丝萝小仙", "雪耳灵鼠")
for name in PARTNERS:
    item(name + "信物", "%s的信物。使用后与%s结缘；已结缘时兑换为瑶池蟠桃×3。" % (name, name), TOKEN, XW, quality=5,
         price=500, effect={"类型": "信物", "伙伴名": name})
for name, affection, quality, desc in (("瑶池蟠桃", 100, 4, "瑶池仙境的蟠桃"), ("凤羽云锦", 100, 4, "凤凰羽毛织成的云锦"),
                                       ("月华仙露", 50, 3, "月华凝成的仙露"), ("万年雪参", 30, 3, "雪山深处的万年人参"),
                                       ("满天星尘", 10, 2, "漫天星辰洒落的微尘")):
    item(name, "%s，赠予仙缘伙伴可增加%d点好感度。" % (desc, affection), GIFT, LW, quality=quality, stack=999,
         price=affection, effect={"类型": "礼物", "好感度": affection})

# ---- enemies --------------------------------------------------------------------------------------
# Each area is measured against a reference player: the level a player reaches there after some
# hours, wearing the previous area's set at quality 稀有. At 简单 such a player needs about two hits
# per enemy and loses about half its life in an encounter; 地狱 multiplies the numbers.
REFERENCE_LEVEL = [1, 3, 5, 7, 9, 11, 13, 15, 17, 19]
HELL_ATK, HELL_DEF, HELL_HP = 2.4, 2.0, 2.4


def level_attack(level):
    value, step = 10, 2
    for i in range(2, level + 1):
        value += step
        if i % 10 == 1:
            step += 1
    return value


def reference_player(area):
    v = level_attack(REFERENCE_LEVEL[area])
    atk, dfn, hp, speed = v, v // 3, 4 * v, 3.0
    if area > 0:
        t = area - 1
        gear = [part_attrs(part, t) for part in (WEAPON, HELMET, ARMOUR, BOOTS, NECKLACE, RING)]
        atk += sum(int(g.get("攻击力", 0) * 1.1) for g in gear)
        dfn += sum(int(g.get("防御力", 0) * 1.1) for g in gear)
        hp += sum(int(g.get("生命值", 0) * 1.1) for g in gear)
        speed /= 1 + sum(g.get("攻击速度", 0) * 1.1 for g in gear)
    return atk, dfn, hp, speed


def hit(attack, defence):
    return max(int(attack * attack / (attack + defence)), 1)


def enemy_numbers(area):
    """Attack, defence and life of the roster's second enemy at 简单."""
    atk_p, def_p, hp_p, _speed = reference_player(area)
    dfn = max(int(atk_p * 0.25), 1)
    hp = int(hit(atk_p, dfn) * 2.2)
    wanted = hp_p * 0.045  # damage of one enemy hit
    atk = 1
    while hit(atk, def_p) < wanted:
        atk += 1
    return atk, dfn, hp


ROSTERS = [
    ["兔天师", "兔仙师", "兔女王"], ["树小柏", "树小樱", "树大王"], ["山贼喽啰", "山贼队长", "山贼头目"],
    ["苍牙", "墨狩", "夜媚"], ["赤焰虾兵", "紫渊虾卫", "青溟虾将"], ["赤甲蟹将", "沧澜蟹帅", "青萝螯仙"],
    ["醉山", "镇山", "冥牙山君"], ["碎石角", "踏山蹄", "平天大力王"], ["追风", "踏云", "裂空君"],
    ["啸山虎", "穿林虎", "白额大圣"],
]
ENEMY_TEXT = [
    ["花果前山里装神弄鬼的兔子，自称能画符。", "比兔天师多修了几年，会放几道小雷。", "月宫逃下凡间的玉兔，统领前山群兔。"],
    ["成了精的小柏树，根须会绊人。", "樱树化形的小妖，花瓣锋利如刀。", "密林深处千年古树所化，一怒山林摇动。"],
    ["聚龙岭的小喽啰，拿着木棍壮胆。", "山贼中的小头领，刀法有几分火候。", "聚龙岭山寨的大当家，力大无穷。"],
    ["幽狼涧的青狼，獠牙如钩。", "夜里狩猎的黑狼，来去无声。", "幽狼涧的狼后，媚眼之下杀机暗藏。"],
    ["东海入口巡海的虾兵，浑身赤红。", "守卫海口的紫虾，钳子坚硬。", "统领虾兵的将军，一钳断石。"],
    ["东海深处的蟹将，甲壳厚重。", "沧澜海域的蟹帅，横行无忌。", "修成仙身的老螯，青萝缠身。"],
    ["封豨岭的醉猪精，醉拳东倒西歪。", "镇守山口的野猪精，皮糙肉厚。", "封豨岭之主，冥牙一出山石崩裂。"],
    ["撼山谷的犀精，独角碎石。", "踏山而行的牛精，蹄下生雷。", "平天大力王，撼山谷的霸主，力可撼山。"],
    ["碎风崖的豹精，快如疾风。", "踏云而行的豹妖，身形飘忽。", "裂空君，一爪撕开长空。"],
    ["虎啸林的猛虎，一啸震林。", "穿林而过的虎妖，迅捷凶猛。", "白额大圣，虎啸林之王，金瞳慑人。"],
]


def enemy(folder, name, eid, desc, kind, atk, dfn, hp, speed, crit, pen=0.0, red=0.0, hell=(0, 0, 0)):
    record = {"名字": name, "ID": str(eid), "描述": desc, "类型": kind, "攻击力": atk, "防御力": dfn,
              "最大生命": hp, "攻击速度": speed, "暴击率": crit, "暴击伤害": 1.5, "穿透": pen, "减伤": red,
              "生命恢复": 0.01, "法力恢复": 0.01, "地狱_攻击力": hell[0], "地狱_防御力": hell[1],
              "地狱_最大生命": hell[2], "显示图标": folder + "icons/" + name + ".png"}
    write(folder, name, record)


NORMAL, ELITE, BOSS = 0, 1, 2
for a, roster in enumerate(ROSTERS):
    tier = a + 1
    for i, name in enumerate(roster):
        share_atk, share_def, share_hp = [(0.85, 0.85, 0.85), (1.0, 1.0, 1.0), (1.4, 1.2, 2.0)][i]
        base_atk, base_def, base_hp = enemy_numbers(a)
        atk = max(int(base_atk * share_atk), 1)
        dfn = int(base_def * share_def)
        hp = int(base_hp * share_hp)
        speed = round(3.2 - 0.1 * a - (0.3 if i == 2 else 0.0), 2)
        enemy("resources/gw/", name, tier * 100 + i + 1, ENEMY_TEXT[a][i], BOSS if i == 2 else NORMAL,
              atk, dfn, hp, speed, round(0.03 + 0.01 * a + (0.05 if i == 2 else 0), 3),
              pen=round(0.01 * max(a - 3, 0), 3), red=round(0.01 * max(a - 4, 0), 3),
              hell=(int(atk * HELL_ATK), int(dfn * HELL_DEF), int(hp * HELL_HP)))

# Dungeon enemies: the dungeon scales them by wave and difficulty, so their own numbers sit near area 4.
DUNGEON = [
    ("赤焰亲卫", "东海龙王的赤鳞亲卫，手持火焰长戟。", NORMAL, 26, 14, 210, 2.8),
    ("青溟亲卫", "龙宫的青鳞亲卫，擅使分水刺。", NORMAL, 28, 16, 230, 2.7),
    ("青萝内侍", "龙宫里侍奉龙王的蚌精内侍。", NORMAL, 24, 20, 260, 2.9),
    ("龟丞相", "龙宫的老丞相，龟甲坚不可摧。", ELITE, 30, 28, 380, 3.0),
    ("东海龙王", "东海之主，翻江倒海。", BOSS, 48, 30, 1100, 2.5),
    ("僵尸", "幽冥地府游荡的行尸，不知疼痛。", NORMAL, 30, 12, 240, 3.0),
    ("冤魂", "含冤而死的魂魄，阴气逼人。", NORMAL, 34, 8, 200, 2.6),
    ("牛头", "地府的鬼差，手持钢叉。", NORMAL, 36, 22, 300, 2.8),
    ("马面", "与牛头并称的鬼差，勾魂索命。", ELITE, 38, 24, 360, 2.7),
    ("催命判官", "执掌生死簿的判官，笔落命终。", BOSS, 56, 32, 1200, 2.4),
]
for i, (name, desc, kind, atk, dfn, hp, speed) in enumerate(DUNGEON):
    base = 1100 if i < 5 else 1200
    enemy("resources/gw/fb/", name, base + i % 5 + 1, desc, kind, atk, dfn, hp, speed,
          0.1 if kind == BOSS else 0.05, hell=(atk * 4, dfn * 3, hp * 4))

print("wrote %d templates" % len(written))
