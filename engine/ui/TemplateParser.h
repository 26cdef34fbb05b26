#pragma once
// Turns template JSON into a TemplateNode tree. `include` names another template by asset path;
// the parser asks `loadText` for its text and expands it in place, applying the including
// node's own keys and its `overrides`. Problems in a part are logged ("TEMPLATE: ...") and the
// part is skipped; text that is not a JSON object at the root, or includes that expand past
// the bounds, give the reason instead of a tree.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/ui/TemplateNode.h"

namespace engine {

using TemplateTextSource = std::function<std::optional<std::string>(std::string_view path)>;

// `path` names the template in messages and starts the include chain (cycles are refused).
Result<TemplateNode> ParseTemplate(std::string_view text, std::string_view path,
                                   const TemplateTextSource& loadText);

}  // namespace engine
