#pragma once
// The file list of the choosers: the files of one folder that match a
// pattern ("*.bmp"; every file when none is set).

#include <QListWidget>

class ListaFicheros : public QListWidget {
    Q_OBJECT
public:
    explicit ListaFicheros(QWidget* padre = nullptr);

    QString ruta() const { return m_ruta; }
    void fijaRuta(const QString& carpeta);
    QString patron() const { return m_patron; }
    void fijaPatron(const QString& patron);
    // The name selected, empty when none is.
    QString nombreElegido() const;
    // Selects the file of that name; false when the list lacks it.
    bool elige(const QString& nombre);

private:
    void rellena();

    QString m_ruta;
    QString m_patron;
};
