#include "documents/diseno/resguardo.h"

#include "core/datos/rutas.h"
#include "documents/diseno/fichero_diseno.h"
#include "platform/files/imagenes.h"
#include "platform/printer/impresora.h"
#include "platform/vb/numeros.h"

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

// Each box as the messages name it: its frame and caption in the window.
const QStringList& nombresCajas() {
    static const QStringList n = {
        QStringLiteral("texto de renuncia"),
        QStringLiteral("pie de resguardo"),
        QStringLiteral("ancho del resguardo"),
        QStringLiteral("alto del resguardo"),
        QStringLiteral("ruta del logotipo"),
        QStringLiteral("inicio horizontal del logotipo"),
        QStringLiteral("inicio vertical del logotipo"),
        QStringLiteral("ancho del logotipo"),
        QStringLiteral("alto del logotipo"),
        QStringLiteral("datos de la empresa"),
        QStringLiteral("inicio horizontal de la empresa"),
        QStringLiteral("inicio vertical de la empresa"),
        QStringLiteral("ancho de la empresa"),
        QStringLiteral("alto de la empresa"),
        QStringLiteral("reseña del cliente"),
        QStringLiteral("inicio horizontal del cliente"),
        QStringLiteral("inicio vertical del cliente"),
        QStringLiteral("ancho del cliente"),
        QStringLiteral("alto del cliente"),
        QStringLiteral("reseña de la avería"),
        QStringLiteral("inicio horizontal de la avería"),
        QStringLiteral("inicio vertical de la avería"),
        QStringLiteral("ancho de la avería"),
        QStringLiteral("alto de la avería"),
        QStringLiteral("copias"),
    };
    return n;
}

// The boxes that hold a number (positions, sizes, copies).
bool esCajaNumero(int i) {
    return i != 0 && i != 1 && i != 4 && i != 9 && i != 14 && i != 19;
}

// What a five-character number box can hold without an exponent.
constexpr double kMinimoCaja = -9999;
constexpr double kMaximoCaja = 99999;

// Every line is kept as typed, so the window shows it again as it was; the
// number lines are bounded apart (cotaNumero). Only the first two lines are
// written by the file's creation: the rest may be missing.
const ficheros::DeclaracionAjustes& declaracionResguardo() {
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFichero, {}};
        for (int i = 0; i < kLineas; ++i) {
            ficheros::LineaDeclarada l{nombresCajas()[i], ficheros::TipoAjuste::Texto, QVariant()};
            l.opcional = i >= 2;
            r.lineas.append(l);
        }
        return r;
    }();
    return d;
}

// The first two values as a sequential input reads them (a value ends at a
// comma; a quoted one at its quote).
const ficheros::DeclaracionAjustes& declaracionDelimitada() {
    static const ficheros::DeclaracionAjustes d = [] {
        const auto texto = [](int i) {
            return ficheros::LineaDeclarada{nombresCajas()[i], ficheros::TipoAjuste::Texto, QVariant()};
        };
        ficheros::DeclaracionAjustes r{kFichero, {texto(0), texto(1)}};
        r.porElementos = true;
        return r;
    }();
    return d;
}

// Why the number line `i` holding `texto` is out of what its box holds, as
// the reader's messages say it; none when it is in range or is no number at
// all (the window stores any text, and a text reads 0).
std::optional<QString> cotaNumero(int i, const QString& texto) {
    ficheros::LineaDeclarada l{nombresCajas()[i], ficheros::TipoAjuste::Numero, QVariant()};
    if (ficheros::leeValor(l, texto).motivo)
        return std::nullopt;
    l.minimo = kMinimoCaja;
    l.maximo = kMaximoCaja;
    return ficheros::leeValor(l, texto).motivo;
}

QString rutaResguardo() {
    return Basico::rutaExistente(kFichero);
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
    if (Basico::existeEnDatos(kFichero) || ficheros::noEsFicheroNormal(rutaResguardo()))
        return true;  // what is there is read, or refused by the read
    ficheros::ValoresAjustes v;
    v.fija(nombresCajas()[0], kRenunciaDefecto);
    v.fija(nombresCajas()[1], kPieDefecto);
    const std::optional<QString> no = ficheros::grabaAjustes(declaracionResguardo(), v, rutaResguardo());
    if (no && error)
        *error = *no;
    return !no;
}

Resguardo Lee_Resguardo(QString* aviso, ficheros::LecturaAjustes* leida) {
    QString creado;
    Inicializa_Resguardo(&creado);
    ficheros::LecturaAjustes l = ficheros::leeAjustes(declaracionResguardo(), rutaResguardo());
    // A file cut short (the two lines written above, or an older one) takes
    // the rest of the default layout: empty sizes would put every block in
    // the corner and wrap the fault texts at no width at all. So does a
    // number its box could not hold.
    const int empresa = int(cajas().indexOf(QStringLiteral("resEmpresa")));
    Resguardo r;
    for (int i = 0; i < kLineas; ++i) {
        const QString& campo = nombresCajas()[i];
        QString v = l.valores.texto(campo);
        const std::optional<QString> motivo =
            i < l.lineasLeidas && esCajaNumero(i) ? cotaNumero(i, v) : std::optional<QString>();
        if (motivo) {
            l.avisos.append(ficheros::avisoLinea(kFichero, i + 1, campo, *motivo));
            l.valores.fija(campo, QVariant());
        }
        if (!l.valores.tiene(campo) && i == empresa)
            v = diseno::Texto_Empresa(kDisenoFacturas);  // the shop's name and address
        else if (!l.valores.tiene(campo))
            v = valoresDefecto()[i];
        else if (conSaltos(i))
            v.replace(u'^', QStringLiteral("\r\n"));
        r.valores[i] = v;
    }
    const bool conCopias = l.valores.tiene(nombresCajas()[kLineas - 1]);
    const double copias = conCopias ? r.numero(QStringLiteral("txtCopias")) : 0;
    r.valores[kLineas - 1] = copias > 1 ? vb::CStrPunto(copias) : QStringLiteral("1");
    if (aviso) {
        QStringList todo;
        if (!creado.isEmpty())
            todo.append(creado);
        if (!l.aviso().isEmpty())
            todo.append(l.aviso());
        *aviso = todo.join(u'\n');
    }
    if (leida)
        *leida = std::move(l);
    return r;
}

bool Graba_Resguardo(const Resguardo& r, QString* error, const ficheros::LecturaAjustes* leida) {
    ficheros::ValoresAjustes v;
    for (int i = 0; i < kLineas; ++i) {
        const QString t = r.valores.value(i);
        v.fija(nombresCajas()[i], conSaltos(i) ? aLinea(t) : QString(t).remove(u'\r').remove(u'\n'));
    }
    if (const std::optional<QString> no = ficheros::grabaAjustes(declaracionResguardo(), v, rutaResguardo(), leida)) {
        if (error)
            *error = *no;
        return false;
    }
    return true;
}

namespace {

QString valorDelimitado(int n) {
    Inicializa_Resguardo();
    return ficheros::leeAjustes(declaracionDelimitada(), rutaResguardo()).valores.texto(nombresCajas()[n - 1]);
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
