#include "documents/diseno/resguardo.h"

#include "core/datos/rutas.h"
#include "documents/diseno/fichero_diseno.h"
#include "platform/files/ficheros.h"
#include "platform/files/imagenes.h"
#include "platform/files/lector_ajustes.h"
#include "platform/printer/impresora.h"
#include "platform/vb/numeros.h"

#include <QFile>

namespace resguardo {

namespace {

// The boxes whose line breaks are kept as "^".
bool conSaltos(int i) {
    return i == 0 || i == 1 || i == 9;
}

QString aLinea(const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("^"));
    t.replace(u'\r', u'^');
    t.replace(u'\n', u'^');
    return t;
}

bool escribe(const QString& texto, QString* error) {
    const QByteArray datos = texto.toUtf8();
    return ficheros::reemplaza(
        Basico::rutaExistente(kFichero), [&datos](QFile& f) { return f.write(datos) == datos.size(); }, error);
}

// Lines end at CR LF, CR or LF.
QStringList lineasDe(const QString& texto) {
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList r = t.split(u'\n');
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    return r;
}

}  // namespace

const QStringList& cajas() {
    static const QStringList c = {
        QStringLiteral("txtRenuncia"),   QStringLiteral("txtPie"),        QStringLiteral("ancho_etiqueta"),
        QStringLiteral("alto_etiqueta"), QStringLiteral("lblRuta"),       QStringLiteral("h_logo"),
        QStringLiteral("v_logo"),        QStringLiteral("ancho_logo"),    QStringLiteral("alto_logo"),
        QStringLiteral("resEmpresa"),    QStringLiteral("h_empresa"),     QStringLiteral("v_empresa"),
        QStringLiteral("ancho_empresa"), QStringLiteral("alto_empresa"),  QStringLiteral("resCliente"),
        QStringLiteral("h_cliente"),     QStringLiteral("v_cliente"),     QStringLiteral("ancho_cliente"),
        QStringLiteral("alto_cliente"),  QStringLiteral("resAveria"),     QStringLiteral("h_averia"),
        QStringLiteral("v_averia"),      QStringLiteral("ancho_averia"),  QStringLiteral("alto_averia"),
        QStringLiteral("txtCopias"),
    };
    return c;
}

QString Resguardo::valor(const QString& caja) const {
    const qsizetype i = cajas().indexOf(caja);
    return i < 0 ? QString() : valores.value(i);
}

void Resguardo::fija(const QString& caja, const QString& v) {
    const qsizetype i = cajas().indexOf(caja);
    if (i >= 0)
        valores[i] = v;
}

double Resguardo::numero(const QString& caja) const {
    return vb::Val(valor(caja));
}

int Resguardo::copias() const {
    return vb::CLng(numero(QStringLiteral("txtCopias")));
}

bool Resguardo::copiasEnRango() const {
    bool ok = false;
    const int n = vb::CLng(numero(QStringLiteral("txtCopias")), &ok);
    return ok && n <= kMaxCopias;
}

const QStringList& valoresDefecto() {
    // An A4 sheet: logo and company text on top, the client below them,
    // the fault block under the client, texts wrapped within 18 cm.
    static const QStringList v = {
        kRenunciaDefecto,       kPieDefecto,
        QStringLiteral("19"),   QStringLiteral("14"),   // receipt
        QString(),                                      // logo path
        QStringLiteral("1"),    QStringLiteral("1"),    QStringLiteral("4"),  QStringLiteral("2"),  // logo
        QString(),                                      // company text
        QStringLiteral("6"),    QStringLiteral("1"),    QStringLiteral("12"), QStringLiteral("2"),  // company
        QStringLiteral("Cliente:"),
        QStringLiteral("1"),    QStringLiteral("4"),    QStringLiteral("18"), QStringLiteral("3"),  // client
        QStringLiteral("Avería:"),
        QStringLiteral("1"),    QStringLiteral("7.5"),  QStringLiteral("18"), QStringLiteral("4"),  // fault
        QStringLiteral("1"),                            // copies
    };
    return v;
}

bool Inicializa_Resguardo(QString* error) {
    if (Basico::existeEnDatos(kFichero))
        return true;
    return escribe(kRenunciaDefecto + QStringLiteral("\r\n") + kPieDefecto + QStringLiteral("\r\n"), error);
}

Resguardo Lee_Resguardo(bool* ok, QString* error) {
    Resguardo r;
    bool leido = Inicializa_Resguardo(error);
    QStringList lineas;
    if (leido)
        lineas = lineasDe(ficheros::leeTexto(Basico::rutaExistente(kFichero), &leido));
    if (!leido && error && error->isEmpty())
        *error = QStringLiteral("No se pudo leer ") + kFichero + u'.';
    // A file cut short (the two lines written above, or an older one) takes
    // the rest of the default layout: empty sizes would put every block in
    // the corner and wrap the fault texts at no width at all.
    const int empresa = int(cajas().indexOf(QStringLiteral("resEmpresa")));
    for (int i = 0; i < kLineas - 1; ++i) {
        if (i >= lineas.size() && i == empresa)
            r.valores[i] = diseno::Texto_Empresa(kDisenoFacturas);  // the shop's name and address
        else if (i >= lineas.size())
            r.valores[i] = valoresDefecto()[i];
        else
            r.valores[i] = conSaltos(i) ? QString(lineas[i]).replace(u'^', QStringLiteral("\r\n")) : lineas[i];
    }
    const double copias = lineas.size() >= kLineas ? vb::Val(lineas[kLineas - 1]) : 0;
    r.valores[kLineas - 1] = copias > 1 ? vb::CStrPunto(copias) : QStringLiteral("1");
    if (ok)
        *ok = leido;
    return r;
}

bool Graba_Resguardo(const Resguardo& r, QString* error) {
    QString texto;
    for (int i = 0; i < kLineas; ++i) {
        const QString v = r.valores.value(i);
        texto += (conSaltos(i) ? aLinea(v) : QString(v).remove(u'\r').remove(u'\n')) + QStringLiteral("\r\n");
    }
    QString detalle;
    if (!escribe(texto, &detalle)) {
        if (error)
            *error = QStringLiteral("No se pudo grabar ") + kFichero + QStringLiteral(": ") + detalle;
        return false;
    }
    return true;
}

namespace {

QString valorDelimitado(int n) {
    Inicializa_Resguardo();
    ficheros::LectorAjustes lector(Basico::rutaExistente(kFichero));
    QString v;
    for (int i = 0; i < n; ++i)
        v = lector.leeTexto();
    return v;
}

}  // namespace

QString Renuncia() {
    return valorDelimitado(1);
}

QString Pie() {
    return valorDelimitado(2);
}

namespace {

constexpr impresion::Color rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

void bloque(impresion::Impresora& p, const QString& texto, double x, double y, double ancho, double alto,
            impresion::Color fondo) {
    p.Line(x, y, x + ancho, y + alto, fondo, impresion::Trazo::CajaLlena);
    double fila = y + 0.05;
    for (const QString& linea : QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        p.setCurrentX(x + 0.1);
        p.setCurrentY(fila);
        p.PrintSeguido(linea);
        fila += p.TextHeight(QStringLiteral("A"));
    }
}

}  // namespace

QImage cargaLogo(const QString& ruta, const QImage& anterior) {
    if (ruta.isEmpty())
        return anterior;
    const QImage imagen = ficheros::leeImagen(Basico::rutaExistente(ruta));
    return imagen.isNull() ? anterior : imagen;
}

void dibuja(impresion::Impresora& p, const Resguardo& r, const QImage& logo) {
    p.setScaleMode(impresion::Escala::Centimetros);
    p.setSaltoAutomatico(false);
    p.setFontTransparent(true);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(14);
    p.setForeColor(0);
    p.Line(0, 0, r.numero(QStringLiteral("ancho_etiqueta")), r.numero(QStringLiteral("alto_etiqueta")),
           rgb(224, 224, 224), impresion::Trazo::CajaLlena);
    auto caja = [&r](const char* c) { return r.numero(QLatin1String(c)); };
    if (!logo.isNull())
        p.PaintPicture(logo, caja("h_logo"), caja("v_logo"), caja("ancho_logo"), caja("alto_logo"));
    bloque(p, r.valor(QStringLiteral("resEmpresa")), caja("h_empresa"), caja("v_empresa"), caja("ancho_empresa"),
           caja("alto_empresa"), rgb(192, 192, 255));
    bloque(p, r.valor(QStringLiteral("resCliente")), caja("h_cliente"), caja("v_cliente"), caja("ancho_cliente"),
           caja("alto_cliente"), rgb(255, 192, 128));
    bloque(p, r.valor(QStringLiteral("resAveria")), caja("h_averia"), caja("v_averia"), caja("ancho_averia"),
           caja("alto_averia"), rgb(255, 255, 128));
}

}  // namespace resguardo
