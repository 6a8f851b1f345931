// The Posted group of the payables lists' filter dialogs.
#pragma once

namespace vorlix::payables {

enum class PostedChoice { Yes, No, All };

}  // namespace vorlix::payables
