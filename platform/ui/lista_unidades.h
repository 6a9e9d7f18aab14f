#pragma once
// The drive list of the choosers (unidades.h): "/" and the mounted volumes.

#include <QComboBox>

class ListaCarpetas;

class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget* padre = nullptr);

    QString unidad() const { return currentText(); }
    // Selects the drive of the folder, without emitting elegida.
    void muestraUnidadDe(const QString& carpeta);
    // Shows the current drive, and its current folder on the folder list.
    void muestraActual(ListaCarpetas* carpetas);
    // Choosing a drive moves the folder list to that drive's current folder.
    void enlaza(ListaCarpetas* carpetas);

signals:
    // The user chose a drive.
    void elegida(const QString& unidad);
};
