#pragma once

#include <functional>

#include "base/text.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace app {

/// The panel that tells the player what went wrong, over everything else. In the start-up
/// scene it offers to try again; in the lobby it can be closed.
class ErrorPanel : public engine::Component {
public:
    /// Builds the panel under `parent`, hidden. `retry` empty: a close button instead.
    static ErrorPanel& Make(engine::Object& parent, const std::function<void()>& retry);

    void Show(const base::Text& message);
    void Hide();
    [[nodiscard]] bool Shown() const { return object().Shown(); }
    [[nodiscard]] const base::Text& message() const { return text_->text(); }

private:
    engine::Label* text_ = nullptr;
};

}  // namespace app
