#include "field/field_border.h"

namespace field {

void rebuildFieldBorder(int, int) {}

}  // namespace field
