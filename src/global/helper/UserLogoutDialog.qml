import QtQuick
import QtQuick.Controls
import Solvanta

// The sign-out confirmation; "Yes" clears the stored user and starts again at the user type screen.
AppAlertDialog {
    id: dialog
    objectName: "logoutDialog"
    title: "Logout"
    message: "Are you sure want to logout "
    actions: ["No", "Yes"]
    onActionTriggered: (label) => {
        if (label === "No") {
            dialog.close()
        } else if (AppScope.clearUser() && dialog.visible) {
            AppScope.router.replaceAll("UserTypeRoute")
            dialog.close()
        }
    }
}
