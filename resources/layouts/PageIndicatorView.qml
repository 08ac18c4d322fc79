// Dots of a PageIndicatorModel: the current one white, others light grey;
// end dots shrink when more pages lie beyond.
import QtQuick
import Gurnbox.Widgets 1.0

Row {
    id: row
    property var model: null
    spacing: model ? model.spacing : 8
    height: model ? model.dotSize : 8
    Repeater {
        model: row.model ? row.model.dots : []
        delegate: Item {
            width: row.model.dotSize
            height: row.model.dotSize
            Rectangle {
                anchors.centerIn: parent
                width: row.model.dotSize * modelData.scale
                height: width
                radius: width / 2
                color: modelData.current ? row.model.selectedDotColor : row.model.dotColor
                Behavior on width { NumberAnimation { duration: 150 } }
            }
        }
    }
}
