// Registration of the shell's views and of the character-facing parts of the main scene.
#include "core/ui/shell_assembly.h"

#include "core/dialogue_layer.h"
#include "core/help_window.h"
#include "core/info_panel.h"
#include "core/main_scene.h"
#include "core/resource_panel.h"
#include "core/settings_window.h"
#include "core/title_screen.h"
#include "core/ui/button_bar_view.h"
#include "core/ui/help_window_view.h"
#include "core/ui/main_scene_view.h"
#include "core/ui/settings_window_view.h"
#include "core/ui/small_panels_view.h"
#include "core/ui/title_screen_view.h"
#include "core/window_manager.h"
#include "engine/qt/view_registry.h"
#include "engine/scene_tree.h"

// Each line ties a node type to the function that builds its view. This must run before such nodes
// are made under an attached root: the functions have to be known when the first node needs its
// view.
void 装配外壳界面() {
    视图注册表::注册<开始场景>(创建开始场景视图);
    视图注册表::注册<游戏场景>(创建游戏场景视图);
    视图注册表::注册<按钮层>(创建按钮层视图);
    视图注册表::注册<设置窗口>(创建设置窗口视图);
    视图注册表::注册<帮助窗口>(创建帮助窗口视图);
    视图注册表::注册<展示窗口>(创建展示窗口视图);
    视图注册表::注册<展示容器>(创建展示容器视图);
    视图注册表::注册<对话层>(创建对话层视图);
    视图注册表::注册<资源面板>(创建资源面板视图);
}

开始场景* 创建开始场景() {
    // The node is made as a child of the root, so the caller gets a pointer into the tree.
    return 场景树.根节点().创建子节点<开始场景>();
}
