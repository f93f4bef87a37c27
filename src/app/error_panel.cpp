/*
 * Builds a hidden message box over a dimmed canvas, to be shown with a new text whenever something
 * fails. Make creates it once under a parent; Show and Hide then only switch that same object.
 */
#include "app/error_panel.h"

#include "ui/theme.h"

namespace app {

ErrorPanel& ErrorPanel::Make(engine::Object& parent, const std::function<void()>& retry) {
    engine::Object& root = parent.Add("ErrorPanel", {0, 0, engine::kCanvasWidth, engine::kCanvasHeight});
    ui::Dimmer(root, "Dim");
    engine::Object& panel = ui::Panel(root, "Box", {460, 300, 1000, 480});
    ui::TitlePlate(root, "Heading", {760, 250, 400, 100}, base::Text{"Oops!", "¡Vaya!"});
    auto& self = root.AddComponent<ErrorPanel>();
    self.text_ = &ui::Caption(panel, "Message", {70, 80, 860, 220}, {}, 36);
    if (retry) {
        ui::TextButton(panel, "Retry", {330, 330, 340, 110}, base::Text{"Try again", "Reintentar"}, ui::Tone::Gold,
                       [&self, retry] {
                           // Hidden before retrying, so if the retry fails at once and calls Show,
                           // the panel stays visible.
                           self.Hide();
                           retry();
                       });
    } else {
        ui::TextButton(panel, "Close", {330, 330, 340, 110}, base::Text{"Close", "Cerrar"}, ui::Tone::Plum,
                       [&self] { self.Hide(); });
    }
    root.SetShown(false);
    return self;
}

void ErrorPanel::Show(const base::Text& message) {
    text_->SetText(message);
    object().SetShown(true);
    // Raised on each showing, since objects added after Make could otherwise cover it.
    object().BringToFront();
}

void ErrorPanel::Hide() { object().SetShown(false); }

}  // namespace app
