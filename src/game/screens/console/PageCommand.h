#pragma once

#include "engine/console/Console.h"

/// A console page that is filled afresh whenever it is opened or what it shows has changed.
class RebuiltPage : public ConsolePage {
public:
    void Rebuild() {
        while (!Categories().empty()) RemoveCategory(Categories().back().get());
        Build();
    }

protected:
    virtual void Build() = 0;
};

/// A command that opens one such page.
template <class View>
class PageCommand : public ConsoleCommand {
public:
    void Execute() override {
        view->Rebuild();
        Console::PushPage(view);
    }

private:
    std::shared_ptr<View> view = std::make_shared<View>();
};
