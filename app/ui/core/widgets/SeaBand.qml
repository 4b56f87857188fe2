import QtQuick
import Quorvanel

// The 44 px sea band: night bottom, four sea stops, page background.
Rectangle {
    implicitHeight: 44
    height: 44
    Accessible.ignored: true
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.at.nightBottom }
        GradientStop { position: 0.2; color: Theme.at.sea4 }
        GradientStop { position: 0.4; color: Theme.at.sea3 }
        GradientStop { position: 0.6; color: Theme.at.sea2 }
        GradientStop { position: 0.8; color: Theme.at.sea1 }
        GradientStop { position: 1.0; color: Theme.at.background }
    }
}
