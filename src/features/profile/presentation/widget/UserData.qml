import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// The user's picture and record on the profile header. The only part of the profile that follows
// the stored user: a new record updates these lines alone.
RowLayout {
    id: userData
    property real pictureWidth
    property real pictureHeight

    spacing: 0

    UserDataModel { id: user }

    // One line of the record: an icon, 8 units, then the text, cut with an ellipsis.
    component UserInfo: RowLayout {
        id: info
        property alias icon: infoIcon.name
        property alias text: infoText.text
        spacing: 8
        AppIcon {
            id: infoIcon
            color: AppColors.cardColor
        }
        Label {
            id: infoText
            font.pixelSize: 16
            color: AppColors.cardColor
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
    }

    Item {
        Layout.preferredWidth: userData.pictureWidth
        Layout.preferredHeight: userData.pictureHeight
        Image {
            objectName: "userPicture"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            // Decoded once, at the size shown (the picture is square), when the layout has given it.
            sourceSize.height: height
            source: height > 0 ? "qrc:/assets/images/user.png" : ""
            fillMode: Image.PreserveAspectFit
            mipmap: true
            Accessible.name: "User picture"
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        Layout.rightMargin: 8
        spacing: 8

        Label {
            objectName: "profileName"
            text: user.staffName
            font.pixelSize: 16
            font.weight: Font.Bold
            color: AppColors.cardColor
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
        }
        UserInfo {
            objectName: "profileCode"
            icon: "code"
            text: user.staffCode
            Layout.fillWidth: true
        }
        UserInfo {
            objectName: "profileMobile"
            icon: "phone"
            text: user.mobile
            Layout.fillWidth: true
        }
        UserInfo {
            objectName: "profileEmail"
            icon: "email"
            text: user.email
            Layout.fillWidth: true
        }
    }
}
