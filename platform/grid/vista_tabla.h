#pragma once
// VistaTabla: the table view under a grid's views (VistaRejilla, VistaFija).
// Qt answers each row or column resized with a timer that, once the view
// shows, repaints all of it after its first paint: a window whose grid is
// filled and sized before it shows would draw its cells twice. While the
// view is not shown these resizes only leave its scroll ranges to be laid
// out at its showing, when it draws everything once anyway.

#include <QTableView>

class VistaTabla : public QTableView {
    Q_OBJECT

public:
    explicit VistaTabla(QWidget* padre);

protected:
    // Takes over the resizes of the headers in place now (a view that
    // replaces its headers calls it again after).
    void sigueCabeceras();
    void showEvent(QShowEvent* evento) override;

private:
    bool m_geometriasPendientes = false;
};
