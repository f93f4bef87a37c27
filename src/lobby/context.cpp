/*
 * Builds the frame shared by the lobby's menus: a full-canvas object with panel, title plate and
 * close button, returned hidden.
 */
#include "lobby/context.h"

#include "ui/theme.h"

namespace lobby {

engine::Object& MenuFrame(const Context& context, const char* name, int number, base::Text title) {
    engine::Object& menu = context.menus.Add(name, {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Panel(menu, "Panel", {60, 150, 1800, 880});
    ui::TitlePlate(menu, "Heading", {660, 100, 600, 110}, std::move(title));
    // Copied, because the button's handler runs after `context` may be gone.
    auto close = context.closeMenu;
    ui::IconButton(
        menu, "Close", {1760, 110, 120, 120}, "icon/ui/close", [close, number] { close(number); }, true);
    menu.SetShown(false);
    return menu;
}

}  // namespace lobby
