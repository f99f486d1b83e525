import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// The signed-in user's own record and a small menu, alike for both user types. The bar's back
// arrow takes the leading place, so the drawer opens by the edge swipe only.
AppPage {
    id: page
    objectName: "ProfileScreen"

    DrawerWidget {
        id: drawer
        currentRoute: "ProfileRoute"
        interactive: page.StackView.status === StackView.Active
    }

    header: AppTopBar {
        title: "PROFILE"
        // Flat, the title white in the large title style, on the header's primary colour: white
        // on the pale bar of the other screens could not be read. The arrow follows.
        elevation: 0
        titleSize: 22
        color: AppColors.primary
        iconColor: AppColors.white
        Material.foreground: AppColors.white
        onLeadingClicked: page.backAction()
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: column
            width: body.width

            ProfileHeader {
                width: column.width
                // The screen the route stack fills, header included.
                screenWidth: page.StackView.view ? page.StackView.view.width : page.width
                screenHeight: page.StackView.view ? page.StackView.view.height : page.height
            }
            ProfileMenuOptions {
                width: column.width
            }
        }
    }
}
