pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The kit's views on one window, for the kit tests and for looking at them.
ApplicationWindow {
    id: gallery
    objectName: "gallery"
    width: 420
    height: 860
    visible: true
    title: "Kit gallery"

    Material.theme: Material.Light
    Material.primary: AppColors.primary
    Material.accent: AppColors.primary
    Material.background: AppColors.background
    color: AppColors.background

    FontLoader { source: "qrc:/assets/fonts/MaterialIcons-Regular.ttf" }
    // As in the app: Escape closes the topmost popup.
    Shortcut {
        sequences: ["Esc"]
        context: Qt.ApplicationShortcut
        onActivated: PopupRegistry.closeTop()
    }

    // "form", "async" or "empty"
    property string page: "form"

    // The date field's picker range, set by the test.
    property date firstDate
    property date initialDate
    property date lastDate
    property var pickerResults: []

    property int submitCount: 0
    property int retryCount: 0
    property int refreshCount: 0
    property bool passwordHidden: true

    property int asyncShown: AsyncShown.Loading
    property string asyncError
    property bool asyncLinear: false
    property bool asyncRetry: false
    property int dataBuilds: 0

    // The gallery's form: its fields' rules, as a screen model would own them.
    FormField { id: userNameRule; requiredName: "User name" }
    FormField { id: passwordRule; requiredName: "Password" }
    FormField { id: dateRule; requiredMessage: "Date is required" }
    FormField { id: hiddenRule; shown: false; requiredMessage: "Hidden required" }
    FormField { id: reasonRule; requiredMessage: "Reason required" }
    ChoiceField {
        id: leaveTypeRule
        hint: "Select"
        requiredMessage: "leave type is required"
        plainChoices: ["Medical Leave", "Emergency Leave", "Casual Leave", "Other"]
    }
    function validateForm() {
        let valid = true
        for (const field of [userNameRule, passwordRule, dateRule, hiddenRule, reasonRule]) {
            if (field.shown && !field.validate())
                valid = false
        }
        return leaveTypeRule.validate() && valid
    }


    Flickable {
        id: formPage
        objectName: "formPage"
        anchors.fill: parent
        visible: gallery.page === "form"
        contentHeight: formColumn.implicitHeight + 40

        ColumnLayout {
            id: formColumn
            objectName: "form"
            x: 20
            y: 20
            width: gallery.width - 40
            spacing: 16

            TextFieldWidget {
                id: userName
                objectName: "userNameField"
                Layout.fillWidth: true
                hintText: "User Name"
                leadingIcon: "person"
                leadingIconColor: AppColors.primary
                field: userNameRule
                onSubmitted: FocusExtension.changeFocus(userName, password)
            }
            TextFieldWidget {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                hintText: "Password"
                leadingIcon: "lock"
                leadingIconColor: AppColors.primary
                trailingIcon: gallery.passwordHidden ? "visibility_off" : "visibility"
                trailingIconName: gallery.passwordHidden ? "Show password" : "Hide password"
                trailingIconColor: AppColors.primary
                hideText: gallery.passwordHidden
                field: passwordRule
                onTrailingTapped: gallery.passwordHidden = !gallery.passwordHidden
            }
            TextFieldWidget {
                id: dateField
                objectName: "dateField"
                Layout.fillWidth: true
                hintText: "MM/DD/YYY"
                leadingIcon: "calendar_month"
                readOnly: true
                field: dateRule
                onTapped: DatePickerExtension.showDate(dateField, gallery.firstDate, gallery.initialDate, gallery.lastDate,
                                                       (picked) => {
                                                           gallery.pickerResults = gallery.pickerResults.concat([picked])
                                                           if (picked)
                                                               dateRule.text = picked.text
                                                       })
            }
            TextFieldWidget {
                objectName: "hiddenField"
                visible: false
                field: hiddenRule
            }
            DropDownButtonFormFieldWidget {
                objectName: "leaveTypeField"
                Layout.fillWidth: true
                field: leaveTypeRule
            }
            TextFieldWidget {
                objectName: "reasonField"
                Layout.fillWidth: true
                hintText: "Specify reason"
                lineCount: 3
                field: reasonRule
            }
            ElevatedButtonWidget {
                objectName: "submitButton"
                Layout.fillWidth: true
                text: "SIGN IN"
                pressAction: () => { gallery.submitCount++; gallery.validateForm() }
            }
            ElevatedButtonWidget {
                objectName: "idleButton"
                Layout.fillWidth: true
                text: "SUBMIT"
            }
            ElevatedButtonWidget {
                objectName: "busyButton"
                Layout.fillWidth: true
                busy: true
            }
        }
    }

    AsyncDisplay {
        objectName: "asyncDisplay"
        anchors.fill: parent
        visible: gallery.page === "async"
        shown: gallery.asyncShown
        errorText: gallery.asyncError
        isLinear: gallery.asyncLinear
        retryEnabled: gallery.asyncRetry
        onRetry: gallery.retryCount++
        dataComponent: Label {
            objectName: "dataItem"
            text: "the data"
            Component.onCompleted: gallery.dataBuilds++
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: gallery.page === "empty"
        spacing: 0
        ErrorTextWidget {
            objectName: "plainError"
            error: "statusCode: null, errorMessage: <b>null</b>, statusMessage: null"
            Layout.margins: 16
            Layout.fillWidth: true
        }
        EmptyWidget {
            objectName: "emptyView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onRefresh: gallery.refreshCount++
        }
    }

    WarningBarHost { anchors.fill: parent }
    SnackBarHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
