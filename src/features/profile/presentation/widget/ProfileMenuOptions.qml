import QtQuick
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Solvanta

// The profile's menu: a white box with the app's corner radius and box shadow, 15 units of
// margin around it and of padding inside.
Item {
    id: options

    implicitHeight: box.height + 30

    ProfileMenuModel { id: menu }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 0.5
        color: AppColors.dividerColor
    }

    Rectangle {
        id: box
        x: 15
        y: 15
        width: options.width - 30
        height: entries.implicitHeight + 30
        radius: AppColors.borderRadius
        color: AppColors.white

        BoxShadow {
            z: -1
            source: box
            offsetY: AppColors.boxShadowOffsetY
            blurRadius: AppColors.boxShadowBlur
            color: AppColors.boxShadowColor
        }

        ColumnLayout {
            id: entries
            x: 15
            y: 15
            width: box.width - 30
            spacing: 0

            ProfileListTile {
                objectName: "myProfileTile"
                iconName: "account_circle"
                label: "My Profile"
                Layout.fillWidth: true
                // Tapping it does nothing.
            }
            Divider {}
            ProfileListTile {
                objectName: "changePasswordTile"
                iconName: "security"
                label: "Change Password"
                Layout.fillWidth: true
                onClicked: menu.changePassword()
            }
            Divider {}
            ProfileListTile {
                objectName: "logoutTile"
                iconName: "logout"
                label: "Logout"
                Layout.fillWidth: true
                onClicked: menu.logout(options)
            }
        }
    }
}
