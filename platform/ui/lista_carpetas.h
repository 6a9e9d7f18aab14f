#pragma once
// The folder list of the choosers: the chain of open folders from the drive
// down to the current one, and its subfolders below. Clicking an entry makes
// it the current folder.

#include <QListWidget>

class ListaCarpetas : public QListWidget {
    Q_OBJECT
public:
    explicit ListaCarpetas(QWidget* padre = nullptr);

    // The current folder, without a final "/" except at the root.
    QString ruta() const { return m_ruta; }
    // Moves to the folder (or to its nearest existing parent); emits
    // cambiada when it differs.
    void fijaRuta(const QString& carpeta);
    // The folder of an entry.
    QString rutaDe(int fila) const;

signals:
    void cambiada(const QString& carpeta);

private:
    void rellena();

    QString m_ruta;
};
