// What the company dialogs (select company, welcome) need of the main window.
// TfrmVorlix implements it; tests give a recording stand-in.
#pragma once

#include <QString>

namespace vorlix::shell {

class CompanyHost {
public:
    virtual ~CompanyHost() = default;
    // Opens the company (closing the previous one first); false after its message.
    // Throws std::runtime_error when a window refuses to close.
    virtual bool OpenCompany(const QString& companyName, const QString& folder) = 0;
    // Logs in to the open company; false when the user cancelled.
    virtual bool Login() = 0;
    // Enables or disables the module menus and the toolbar.
    virtual void EnableMenus(bool enabled) = 0;
    // Rebuilds the company items of File > Companies.
    virtual void BuildCompanyMenu() = 0;
    // Shows the new company wizard modally for the open, empty company, its
    // company name box set to `companyName`.
    virtual void RunNewCompanyWizard(const QString& companyName) = 0;
};

}  // namespace vorlix::shell
