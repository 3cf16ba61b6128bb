// The visible area's service object and screen positions of nodes.
#include "engine/viewport.h"

#include "engine/services.h"

视口类 视口;
QUORVEL_登记服务(视口, 10);

二维 屏幕位置(const 节点* n) {
    二维 p;
    for (; n; n = n->父节点()) {
        if (auto* c = dynamic_cast<const 控件*>(n)) {
            p.x += c->位置().x;
            p.y += c->位置().y;
        }
    }
    return p;
}
