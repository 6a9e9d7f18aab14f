#pragma once
// Told when the article card has saved or deleted an article, so that an
// open article locator can search again.

#include <QObject>

namespace articulos {

class Avisos : public QObject {
    Q_OBJECT
signals:
    void guardado(qint64 cint);
    void borrado(qint64 cint);
};
Avisos& avisos();

}  // namespace articulos
