// The composition root's one call: hands every lower folder the hooks it
// reaches the higher ones through (the transition table, the content-error
// routing, the start-up loading, the field's reports and questions to the
// level, and the hook tables of level/, level_windows/, city/ and
// city_windows/). Lower folders declare their hooks; only app/ fills them.
// Calling it again changes nothing.
#pragma once

namespace app {

void wireSubsystems();

}  // namespace app
