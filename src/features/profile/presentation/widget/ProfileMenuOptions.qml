pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Solvanta

// The profile's menu: a white box with the app's corner radius and box shadow, 15 units of
// margin around it and of padding inside.
Item {
    id: options

    implicitHeight: box.height + 30

    ProfileMenuModel { id: profileMenu }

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
                onClicked: profileMenu.changePassword()
            }
            Divider {}
            ProfileListTile {
                objectName: "lockNowTile"
                iconName: "lock"
                label: "Lock now"
                Layout.fillWidth: true
                onClicked: profileMenu.lockNow()
            }
            Divider {}
            ProfileListTile {
                id: lockAfterTile
                objectName: "lockAfterTile"
                iconName: "timer"
                label: "Lock after"
                detail: profileMenu.lockAfterText
                Layout.fillWidth: true
                onClicked: lockAfterMenu.open()

                Menu {
                    id: lockAfterMenu
                    objectName: "lockAfterMenu"
                    x: lockAfterTile.width - width
                    y: lockAfterTile.height
                    background: PopupSurface { elevation: 8; implicitWidth: 180 }
                    onAboutToShow: PopupRegistry.add(lockAfterMenu)
                    onClosed: PopupRegistry.remove(lockAfterMenu)

                    Repeater {
                        model: profileMenu.lockChoices
                        delegate: MenuItem {
                            id: choice
                            required property var modelData
                            objectName: "lockAfter_" + modelData.minutes
                            text: modelData.text
                            Accessible.name: text
                            checkable: true
                            checked: profileMenu.lockAfterMinutes === modelData.minutes
                            // One of them: a radio mark, not a check box.
                            indicator: RadioIndicator {
                                control: choice
                                x: choice.leftPadding
                                y: choice.topPadding + (choice.availableHeight - height) / 2
                            }
                            // A checkable item flips itself: the choice, not the flip, decides.
                            onTriggered: {
                                profileMenu.lockAfterMinutes = modelData.minutes
                                checked = Qt.binding(() => profileMenu.lockAfterMinutes === modelData.minutes)
                            }
                        }
                    }
                }
            }
            Divider {}
            ProfileListTile {
                objectName: "hideNamesTile"
                iconName: "visibility_off"
                label: "Hide patient names"
                checkable: true
                checked: profileMenu.hidePatientNames
                Layout.fillWidth: true
                onToggled: profileMenu.hidePatientNames = checked
            }
            Divider {}
            ProfileListTile {
                objectName: "logoutTile"
                iconName: "logout"
                label: "Logout"
                Layout.fillWidth: true
                onClicked: profileMenu.logout(options)
            }
        }
    }
}
