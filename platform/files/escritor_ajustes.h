#pragma once
// Writes a settings file item by item, as the old programs' sequential
// output did; every line ends with CR LF and the file is UTF-8.
//
// Nothing reaches the disk until cierra() (or the destructor): the whole
// file is then written atomically, so a failed write leaves the old file as
// it was. The name is found case aside, so "orvi.ini" replaces "Orvi.ini".
//
// imprime (the print statement): a text as it is; a number with a blank, or
// its minus sign, before the digits and a blank after them (" 5 ", "-2 ").
// A fraction is written with "." (" 12.5 "), never the regional comma,
// which would split it in two items when read back. imprimeSeguido writes
// without ending the line, so several items may share one line.
//
// escribe (the write statement): items separated by commas, texts between
// double quotes (a quote inside is written as it is: the reader then cuts
// the text there, as the old files did), numbers bare with ".", booleans
// #TRUE#/#FALSE#, dates #yyyy-mm-dd# or #yyyy-mm-dd hh:mm:ss#, an invalid
// QVariant as nothing between the commas.

#include "platform/vb/numeros.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace ficheros {

class EscritorAjustes {
public:
    enum class Modo {
        Nuevo,  // the file is replaced
        Anade,  // what is written goes after the file's present content
    };

    explicit EscritorAjustes(const QString& ruta, Modo modo = Modo::Nuevo);
    // Closes the file when cierra() was not called.
    ~EscritorAjustes();
    EscritorAjustes(const EscritorAjustes&) = delete;
    EscritorAjustes& operator=(const EscritorAjustes&) = delete;

    void imprime(const QString& texto);
    void imprime(const char* texto) { imprime(QString::fromUtf8(texto)); }
    void imprime(double valor);
    void imprime(float valor);
    template <vb::Entero T> void imprime(T valor) { imprime(double(valor)); }
    // "True" or "False".
    void imprime(bool valor);

    void imprimeSeguido(const QString& texto);
    void imprimeSeguido(const char* texto) { imprimeSeguido(QString::fromUtf8(texto)); }
    void imprimeSeguido(double valor);
    void imprimeSeguido(float valor);
    template <vb::Entero T> void imprimeSeguido(T valor) { imprimeSeguido(double(valor)); }
    void finLinea();

    void escribe(const QVariantList& items);

    // Writes the file; false when it could not be written (the old file,
    // if any, is then untouched). Later calls return the first answer.
    bool cierra();
    // Drops what was written; the file is left as it is.
    void descarta();
    // The text written so far.
    const QString& texto() const { return m_texto; }

private:
    static QString formaImpresa(double valor);
    static QString formaImpresa(float valor);
    static QString formaEscrita(const QVariant& item);

    QString m_ruta;
    QString m_texto;
    QByteArray m_previo;  // content kept in Anade mode
    bool m_cerrado = false;
    bool m_resultado = false;
};

}  // namespace ficheros
