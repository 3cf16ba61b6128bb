// The consumables that unlock looks and artifacts or add proficiency: their handlers, registered
// with the consumables service from the appearance and artifact services' start-up.
#pragma once

void 注册换装效果();  // 换装, 幻化熟练度
void 注册法宝效果();  // 法宝
