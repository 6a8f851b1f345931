// Vendor types told as data for the shell's master family: a flat list of
// names that group vendors, kept by the list "frmVendorTypes", its entry
// window and the printed list "Vendor Types".
#pragma once

#include "shell/masters/MasterDescription.h"

namespace vorlix::payables {

const shell::MasterDescription& vendorTypeMaster();

}  // namespace vorlix::payables
