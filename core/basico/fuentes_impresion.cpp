#include "core/basico/fuentes_impresion.h"

#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/files/rutas.h"
#include "platform/printer/impresora_actual.h"
#include "platform/vb/numeros.h"

#include <QHash>

namespace fuentesImpresion {

namespace {

const QString kReseña = QStringLiteral("(reseña)");

QString marcador(const char* nombre, int guiones, bool blanco) {
    return QStringLiteral("---- ") + QString::fromUtf8(nombre) + (blanco ? QStringLiteral(" ") : QString()) +
           QString(guiones, u'-');
}

bool esUno(const QString& linea) { return vb::Val(linea.trimmed()) == 1.0; }

// One record from line `i` on; lines past the end keep the defaults.
Entrada registro(const QStringList& lineas, qsizetype i) {
    Entrada e;
    auto linea = [&](int n) -> std::optional<QString> {
        if (i + n < lineas.size())
            return lineas[i + n];
        return std::nullopt;
    };
    e.texto = linea(0).value_or(QString());
    if (auto l = linea(1)) e.letra.Nombre = *l;
    if (auto l = linea(2)) e.letra.Tamano = vb::Val(l->trimmed());
    if (auto l = linea(3)) e.letra.Negrita = esUno(*l);
    if (auto l = linea(4)) e.letra.Cursiva = esUno(*l);
    if (auto l = linea(5)) e.letra.Subrayada = esUno(*l);
    if (auto l = linea(6)) e.letra.Color = *l;
    return e;
}

// What a round (a print run) read of each file: whether it was there, and
// its lines. Every element of a print asks for its font: the file is read
// once per run, not once per element.
struct Leido {
    bool hay = false;
    QStringList lineas;
};
struct Memoria {
    quint64 ronda = 0;
    QHash<QString, Leido> ficheros;
};

QStringList lineasDe(const QString& fichero, bool* existia) {
    static Memoria memoria;
    const quint64 ronda = ficheros::rondaActual();
    if (ronda != 0) {
        if (memoria.ronda != ronda)
            memoria = Memoria{ronda, {}};
        if (const auto it = memoria.ficheros.constFind(fichero); it != memoria.ficheros.constEnd()) {
            if (existia)
                *existia = it->hay;
            return it->lineas;
        }
    }
    Leido leido;
    const QString ruta = ficheros::buscaNombre(fichero);
    leido.hay = !fichero.isEmpty() && ficheros::existe(ruta);
    if (leido.hay) {
        ficheros::LectorAjustes lector(ruta);
        leido.lineas = lector.leeLineasHastaFin();
    }
    if (existia)
        *existia = leido.hay;
    if (ronda != 0)
        memoria.ficheros.insert(fichero, leido);
    return leido.lineas;
}

QString sinGuionesNiBlancos(QString t) {
    t.remove(u'-');
    t.remove(u' ');
    return t;
}

// The printing defaults of an element when the kind and series have no file.
Letra_Elemento defectoImpresion(const QString& seccion, const QString& elemento) {
    Letra_Elemento l;
    if (seccion == QStringLiteral("Datos documento") && elemento == QStringLiteral("Nombre")) {
        l.Nombre = QStringLiteral("Arial Black");
        l.Tamano = 18;
        l.Color = QStringLiteral("16711680");
    } else if (elemento.contains(QStringLiteral("(reseña"))) {
        l.Negrita = true;
    } else if (seccion == QStringLiteral("Datos tecnicos")) {
        l.Negrita = true;
    } else if (seccion == QStringLiteral("Datos final") && elemento == QStringLiteral("Total")) {
        l.Negrita = true;
    } else if (seccion == QStringLiteral("Datos líneas") && elemento == QStringLiteral("Sombreado de la tabla")) {
        l.Color = QStringLiteral("&HC0C0C0");
    }
    return l;
}

}  // namespace

const QStringList& textosEntradas() {
    static const QStringList textos = [] {
        QStringList t;
        t << QStringLiteral("Datos empresa") << QStringLiteral("Pie de página");
        t << marcador("Datos documento", 43, true);
        for (const char* s : {"Nombre", "Nombre(reseña)", "Número", "Número (reseña)", "Fecha", "Fecha (reseña)"})
            t << QString::fromUtf8(s);
        t << marcador("Datos cliente", 47, true);
        for (const char* s : {"Nombre", "Nombre (reseña)", "Dirección", "Dirección (reseña)", "Población",
                              "Población (reseña)", "Provincia", "Provincia (reseña)", "CIF", "CIF (reseña)",
                              "Teléfono", "Teléfono (reseña)", "Reseña datos cliente"})
            t << QString::fromUtf8(s);
        t << marcador("Datos líneas", 49, true);
        for (const char* s : {"Código", "Código (reseña)", "Concepto", "Concepto (reseña)", "Cantidad",
                              "Cantidad (reseña)", "Importe", "Importe (reseña)", "Descuento", "Descuento (reseña)",
                              "Total", "Total (reseña)", "Líneas de la tabla", "Sombreado de la tabla"})
            t << QString::fromUtf8(s);
        t << marcador("Datos tecnicos", 50, false);
        for (const char* s : {"Tipo", "Tipo(reseña)", "Marca", "Marca (reseña)", "Modelo", "Modelo (reseña)", "NSerie",
                              "NSerie (reseña)", "Desc.Averia", "Desc.Averia (reseña)", "Rep.Efectuar",
                              "Rep.Efectuar (reseña)"})
            t << QString::fromUtf8(s);
        t << marcador("Datos final", 49, true);
        for (const char* s : {"Base imponible", "Base imponible (reseña)", "Impuesto 1", "Impuesto 1 (reseña)",
                              "Impuesto 2", "Impuesto 2 (reseña)", "Retención", "Retención (reseña)", "Total",
                              "Total (reseña)", "Forma de pago", "Forma de pago (reseña)", "Observaciones",
                              "Observaciones (reseña)"})
            t << QString::fromUtf8(s);
        return t;
    }();
    return textos;
}

bool esMarcador(const QString& texto) { return texto.startsWith(u'-'); }

QList<Entrada> Valores_Iniciales() {
    QList<Entrada> r;
    const QStringList& textos = textosEntradas();
    for (qsizetype i = 0; i < textos.size(); ++i) {
        const int n = int(i) + 1;
        Entrada e{textos[i], {}};
        if (n == 4) {
            e.letra.Nombre = QStringLiteral("Arial Black");
            e.letra.Tamano = 18;
            e.letra.Color = QStringLiteral("16711680");
        } else if (n == 11 || n == 12) {
            e.letra.Tamano = 12;
            e.letra.Negrita = true;
        } else if (n == 38) {
            e.letra.Color = QStringLiteral("&HC0C0C0");
        } else if (n == 48 || e.texto.contains(kReseña)) {
            e.letra.Negrita = true;
        }
        r.append(e);
    }
    return r;
}

QString nombreFichero(const QString& Formulario, const QString& Serie) {
    if (!ficheros::nombreSeguro(Formulario))
        return {};
    if (!Serie.isEmpty() && !ficheros::nombreSeguro(Serie))
        return {};
    return QStringLiteral("tlConfImp") + Formulario + Serie + QStringLiteral(".ini");
}

QString nombreDeConfiguracion(const QString& Fichero_Entrada) {
    if (!ficheros::nombreSeguro(Fichero_Entrada))
        return {};
    return QStringLiteral("tl") + Fichero_Entrada;
}

QList<Entrada> Lee_Fuentes(const QString& fichero, bool* existia) {
    bool hay = false;
    const QStringList lineas = lineasDe(fichero, &hay);
    if (existia)
        *existia = hay;
    if (!hay)
        return Valores_Iniciales();
    QList<Entrada> r;
    for (qsizetype i = 0; i < lineas.size() && r.size() < kMaximoEntradas; i += kLineasRegistro)
        r.append(registro(lineas, i));
    return r;
}

bool Graba_Fuentes(const QString& fichero, const QList<Entrada>& entradas) {
    if (fichero.isEmpty())
        return false;
    ficheros::EscritorAjustes f(ficheros::buscaNombre(fichero));
    for (const Entrada& e : entradas) {
        f.imprime(e.texto);
        f.imprime(e.letra.Nombre);
        f.imprime(float(e.letra.Tamano));
        f.imprime(e.letra.Negrita ? "1" : "0");
        f.imprime(e.letra.Cursiva ? "1" : "0");
        f.imprime(e.letra.Subrayada ? "1" : "0");
        f.imprime(e.letra.Color);
    }
    return f.cierra();
}

std::optional<qint64> colorDeTexto(const QString& texto) {
    bool ok = false;
    const int v = vb::CLng(texto, &ok);
    if (!ok)
        return std::nullopt;
    return qint64(v);
}

Basico::Tipo_Letra Devuelve_Letra_Impresion(QString& Color, const QString& Seccion, const QString& Elemento,
                                             const QString& Formulario, const QString& Serie) {
    Letra_Elemento l;
    bool hay = false;
    const QStringList lineas = lineasDe(nombreFichero(Formulario, Serie), &hay);
    if (!hay) {
        l = defectoImpresion(Seccion, Elemento);
    } else {
        qsizetype i = 0;
        bool buscar = true;
        if (!Seccion.isEmpty()) {
            const QString buscada = QString(Seccion).remove(u' ');
            buscar = false;
            for (; i < lineas.size(); i += kLineasRegistro) {
                if (sinGuionesNiBlancos(lineas[i]) == buscada) {
                    i += kLineasRegistro;
                    buscar = true;
                    break;
                }
            }
        }
        for (; buscar && i < lineas.size(); i += kLineasRegistro) {
            if (lineas[i] == Elemento) {
                l = registro(lineas, i).letra;
                break;
            }
        }
    }
    Color = l.Color;
    Basico::Letra_Impresion = l.tipo();
    return Basico::Letra_Impresion;
}

void Fija_Letra_Impresion(const QString& Seccion, const QString& Elemento, const QString& Formulario,
                          const QString& Serie) {
    QString color;
    const Basico::Tipo_Letra copia = Devuelve_Letra_Impresion(color, Seccion, Elemento, Formulario, Serie);
    impresion::Impresora& p = impresion::impresora();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setForeColor(0);
    p.setFontName(copia.Nombre);
    p.setFontSize(copia.Tamano);
    p.setFontBold(copia.Negrita);
    p.setFontItalic(copia.Cursiva);
    p.setFontUnderline(copia.Subrayada);
    if (const auto numero = colorDeTexto(color); numero && *numero >= 0)
        p.setForeColor(impresion::Color(*numero));
    p.setFontTransparent(true);
}

}  // namespace fuentesImpresion
