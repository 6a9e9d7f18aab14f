#include "core/basico/ajuste_texto.h"

#include "platform/printer/impresora_actual.h"

#include <QStringList>

namespace Basico {

namespace {

using impresion::Impresora;

// Safety bound for the loops that add blanks: a font whose blank measures
// nothing would otherwise never reach the width.
constexpr int kMaxBlancos = 2000;

double ancho(const QString& t) {
    return impresion::impresora().TextWidth(t);
}

void imprimeEn(double x, const QString& linea) {
    Impresora& imp = impresion::impresora();
    imp.setCurrentX(x);
    imp.Print(linea);
}

// Every character goes into the word being built; one that would make the
// word with its blank reach the width starts a new word instead. A word
// that fits whole with its blank is taken at once: each of its beginnings
// is narrower, so none of them would have been cut, and the one width
// measured is the one the wrapping pass asks for next. (A listing measured
// every beginning of every word, most of the time it took to lay out.)
QString partePalabras(const QString& texto, double anchoMax) {
    QString resultado;
    resultado.reserve(texto.size() + 8);
    QString palabra;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u' ') {
            resultado += palabra + u' ';
            palabra.clear();
            continue;
        }
        if (palabra.isEmpty()) {
            qsizetype fin = i;
            while (fin < texto.size() && texto[fin] != u' ' && texto[fin] != u'\n' && texto[fin] != u'\r')
                ++fin;
            // A line break inside is measured as lines, so a word holding
            // one goes character by character.
            QString entera = texto.mid(i, fin - i);
            if ((fin == texto.size() || texto[fin] == u' ') && ancho(entera + u' ') < anchoMax) {
                palabra = std::move(entera);
                i = fin - 1;
                continue;
            }
        }
        if (ancho(palabra + c + u' ') >= anchoMax) {
            resultado += palabra + u' ';
            palabra = c;
        } else {
            palabra += c;
        }
    }
    return resultado + palabra;
}

enum class Pasada {
    Parte,     // plain lines; fit test with the word's blank
    Recuadro,  // lines broken for width justified; fit test without it
    Cuenta,    // nothing printed; fit test with the word's blank
};

// The wrapping pass shared by the three wrappers; answers the line count.
int pasadaImpresion(const QString& texto, double anchoMax, double x, Pasada modo) {
    impresion::impresora().setCurrentX(x);
    const bool imprime = modo != Pasada::Cuenta;
    QString linea;
    QString palabra;
    double pendiente = 0;
    int lineas = 1;
    for (const QChar c : texto) {
        if (c == u'\n') {
            linea += palabra;
            if (imprime)
                imprimeEn(x, linea);
            ++lineas;
            linea.clear();
            palabra.clear();
            pendiente = 0;
        } else if (c == u' ') {
            const double anchoPalabra = ancho(palabra + u' ');
            const double prueba = modo == Pasada::Recuadro ? ancho(palabra) : anchoPalabra;
            if (!linea.isEmpty() && prueba + pendiente >= anchoMax) {
                if (modo == Pasada::Recuadro) {
                    impresion::impresora().setCurrentX(x);
                    Imprime_Linea_Justificada(linea, anchoMax);
                } else if (imprime) {
                    imprimeEn(x, linea);
                }
                linea.clear();
                ++lineas;
                pendiente = 0;
            }
            linea += palabra + u' ';
            pendiente += anchoPalabra;
            palabra.clear();
        } else if (c != u'\r') {
            palabra += c;
        }
    }
    if (imprime)
        imprimeEn(x, linea);
    return lineas;
}

}  // namespace

int Parte_Texto(const QString& texto, double anchoMax, double x) {
    return pasadaImpresion(partePalabras(texto + u' ', anchoMax), anchoMax, x, Pasada::Parte);
}

int Imprime_Texto_Recuadro(const QString& texto, double anchoMax, double x) {
    return pasadaImpresion(texto + u' ', anchoMax, x, Pasada::Recuadro);
}

int Imprime_Texto_Ajustado(const QString& texto, double anchoMax, double x) {
    return pasadaImpresion(texto + u' ', anchoMax, x, Pasada::Cuenta);
}

void Imprime_Linea_Justificada(const QString& linea, double anchoMax) {
    Impresora& imp = impresion::impresora();
    // Words are the runs before each blank; two blanks in a row keep an
    // empty word between them, and a run without a blank after it is no word.
    QStringList palabras;
    QString palabra;
    for (const QChar c : linea) {
        if (c == u' ') {
            palabras << palabra;
            palabra.clear();
        } else {
            palabra += c;
        }
    }
    const int n = int(palabras.size());
    if (n == 0) {
        imp.Print(QString());
        return;
    }
    if (n == 1) {
        imp.Print(palabras[0]);
        return;
    }
    QString ancha = QStringLiteral(" ");
    QString estrecha = QStringLiteral(" ");
    QString construida;
    int k = 0;
    while (ancho(construida) < anchoMax && ancho(ancha) < anchoMax && ancha.size() < kMaxBlancos) {
        ++k;
        if (k < n) {
            construida.clear();
            for (int i = 0; i < k; ++i)
                construida += palabras[i] + ancha;
            for (int i = k; i < n - 1; ++i)
                construida += palabras[i] + estrecha;
            construida += palabras[n - 1];
        } else {
            estrecha = ancha;
            ancha += u' ';
            k = 0;
        }
    }
    imp.Print(construida);
}

void Imprime_En_Posicion(double x, double y, const QString& texto) {
    Impresora& imp = impresion::impresora();
    imp.setCurrentX(x);
    imp.setCurrentY(y);
    if (texto.isEmpty())
        return;
    QString normal = texto;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    QStringList lineas = normal.split(u'\n');
    if (lineas.size() > 1 && lineas.last().isEmpty())
        lineas.removeLast();
    for (const QString& l : lineas)
        imprimeEn(x, l);
}

QString Recorta_A_Ancho(QString& texto, double anchoMax) {
    while (!texto.isEmpty() && ancho(texto) > anchoMax)
        texto.chop(1);
    return texto;
}

QString Recorta_A_Ancho(const QString& texto, double anchoMax) {
    QString copia = texto;
    return Recorta_A_Ancho(copia, anchoMax);
}

QString Ajusta_A_Ancho(QString& texto, double anchoMax, int derecha) {
    if (ancho(texto) > anchoMax)
        return Recorta_A_Ancho(texto, anchoMax);
    int anadidos = 0;
    while (ancho(texto) < anchoMax && anadidos++ < kMaxBlancos)
        texto = derecha != 0 ? u' ' + texto : texto + u' ';
    return texto;
}

QString Ajusta_A_Ancho(const QString& texto, double anchoMax, int derecha) {
    QString copia = texto;
    return Ajusta_A_Ancho(copia, anchoMax, derecha);
}

}  // namespace Basico
