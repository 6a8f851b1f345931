// A main window stand-in for the new company and organize dialogs: records the
// calls ("open Acme <folder>", "login", "menus on", "wizard Acme") and really
// switches the test's shell context to the opened company, as the main window does.
#pragma once

#include "shell/companies/CompanyHost.h"
#include "shell/ShellContext.h"

#include <QStringList>

namespace vorlix::test {

class NewCompanyHost : public shell::CompanyHost {
public:
    bool loginSucceeds = true;
    QStringList calls;

    bool OpenCompany(const QString& name, const QString& folder) override {
        calls << "open " + name + " " + folder;
        shell::ShellContext& context = shell::shell();
        context.tblCompany().close();
        context.tblUsers().close();
        context.database().close();
        context.database().setDirectory(folder);
        context.database().open();
        context.tblCompany().open();
        return true;
    }
    bool Login() override {
        calls << "login";
        return loginSucceeds;
    }
    void EnableMenus(bool enabled) override { calls << (enabled ? "menus on" : "menus off"); }
    void BuildCompanyMenu() override { calls << "menu"; }
    void RunNewCompanyWizard(const QString& name) override { calls << "wizard " + name; }
};

}  // namespace vorlix::test
