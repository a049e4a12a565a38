#pragma once

#include "engine/Core.h"

class PopupMessage;

/// Looks at the network now and then, and keeps the no-internet popup up while it is gone.
class ConnectionCheker : public Component {
public:
    static constexpr const char* KEY_MESSAGE_NO_INTERNET_CONNECTION = "no_internet_connection_message";

    void Check();
    void HideWidget();
    /// Closes the popup, but only once the network is back.
    void OkButton();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task CheckInternet();

    Ref<PopupMessage> popupMessage;
    TaskHandle checking;
};
