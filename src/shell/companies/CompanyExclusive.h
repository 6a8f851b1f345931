// The test that nobody else has the company open: the company table reopened
// for exclusive use, which fails while another workstation or program holds it.
#pragma once

namespace vorlix::shell {

class ShellContext;

// Closes tblCompany and opens it exclusively. True: it is now open exclusively
// (the caller closes it and switches exclusive use off). False: another user
// holds the company; tblCompany is closed with exclusive use off. Other engine
// errors propagate, with exclusive use off.
bool reopenCompanyExclusively(ShellContext& shell);

}  // namespace vorlix::shell
