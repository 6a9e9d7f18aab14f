#pragma once
// The drive list of the choosers (unidades.h): "/" and the mounted volumes.

#include <QComboBox>

class ListaUnidades : public QComboBox {
    Q_OBJECT
public:
    explicit ListaUnidades(QWidget* padre = nullptr);

    QString unidad() const { return currentText(); }
    // Selects the drive of the folder, without emitting elegida.
    void muestraUnidadDe(const QString& carpeta);

signals:
    // The user chose a drive.
    void elegida(const QString& unidad);
};
