#include "shell/save_data.h"

#include "z_log.h"
#include "z_safe_file.h"
#include "z_system.h"
#include "z_userdir.h"

namespace shell {

std::string userFilePath(const std::string& name) { return zest::userFolder() + "/" + name; }

bool isSavedArray(const zest::Lua::StackValue& value, const char* key, const std::string& path) {
    if (value.isTable()) return true;
    ZLOGF(zest::kLogWarning,
          boost::format("[%1%] has no table [%2%]; its defaults are kept") % path % key);
    return false;
}

}  // namespace shell
