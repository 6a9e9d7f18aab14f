/*
 * Leads the user through an import in three pages and runs it. Entrar resets the state for one
 * import kind and must come first. From there CmdOk_Click is the only way forward: Comprueba_Paso
 * checks the current page and stores what the next one needs (the sheet in m_hoja), then
 * Muestra_Paso turns the page and starts its work, the preview on page 2 or the run on page 3.
 * m_correspondencias holds the pairings and the widgets are redrawn from it. While m_enMarcha is
 * set, closing is put off.
 */
#include "importer/frmVertula.h"

#include "importer/menu_importacion.h"
#include "importer/pasos.h"

#include "platform/grid/cabecera_rejilla.h"
#include "platform/grid/rejilla.h"
#include "platform/files/unidades.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/lista_carpetas.h"
#include "platform/ui/lista_ficheros.h"
#include "platform/ui/lista_unidades.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace vertula {

namespace {


// These limit the preview only; the run is given the whole of m_hoja.
constexpr int kFilasVista = 100;
constexpr int kColumnasVista = 50;

// The label belongs to the page, so callers may ignore the pointer returned.
QLabel* titulo(QWidget* pagina, const QString& texto) {
    auto* l = new QLabel(texto, pagina);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 255); color: rgb(0, 0, 64);"));
    l->setGeometry(pixeles(120), pixeles(120), pixeles(8655), pixeles(375));
    return l;
}

QWidget* pagina(QStackedWidget* padre) {
    auto* p = new QWidget(padre);
    p->setAutoFillBackground(true);
    p->setStyleSheet(QStringLiteral("QWidget#pagina { background-color: rgb(224, 224, 224); }"));
    // The name must match the style sheet's #pagina selector, which gives the grey to the page
    // itself and not to the widgets inside it.
    p->setObjectName(QStringLiteral("pagina"));
    padre->addWidget(p);
    return p;
}

}  // namespace

frmVertula::frmVertula(QWidget* parent) : QWidget(parent, kVentanaFija) {
    setWindowTitle(QStringLiteral("Importación de datos"));
    // Closing destroys the window, so whoever keeps a pointer to it must notice; frmMenu does so
    // with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // The height is the top of the two buttons (5040), their height (495) and a margin of 120
    // below.
    setFixedSize(pixeles(8895), pixeles(5040 + 495 + 120));
    setFont(QFont(QStringLiteral("Verdana"), 10));
    m_paginas = new QStackedWidget(this);
    m_paginas->setGeometry(0, 0, pixeles(8895), pixeles(4935));

    // Page 1: drive, folder, files, the name.
    QWidget* p1 = pagina(m_paginas);
    titulo(p1, QStringLiteral("Seleccione el fichero a importar"));
    m_unidades = new ListaUnidades(p1);
    m_unidades->setGeometry(pixeles(120), pixeles(600), pixeles(4095), pixeles(360));
    m_carpetas = new ListaCarpetas(p1);
    m_carpetas->setGeometry(pixeles(120), pixeles(1080), pixeles(4095), pixeles(3060));
    m_ficheros = new ListaFicheros(p1);
    m_ficheros->setGeometry(pixeles(4320), pixeles(600), pixeles(4335), pixeles(3690));
    m_txtRuta = new QLineEdit(p1);
    m_txtRuta->setGeometry(pixeles(120), pixeles(4440), pixeles(8535), pixeles(405));
    m_txtRuta->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    m_unidades->enlaza(m_carpetas);
    // A folder chosen in the list passes through fijaCarpeta, which brings the drive and file
    // lists into step.
    connect(m_carpetas, &ListaCarpetas::cambiada, this, [this](const QString& c) { fijaCarpeta(c); });
    // A click only copies the name, which can still be edited; activating the item, below, also
    // goes forward as the Ok button does.
    connect(m_ficheros, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { m_txtRuta->setText(i->text()); });
    connect(m_ficheros, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        m_txtRuta->setText(i->text());
        CmdOk_Click();
    });

    // Page 2: the preview and the pairing panel.
    QWidget* p2 = pagina(m_paginas);
    titulo(p2, QStringLiteral("Vista previa de los datos a importar"));
    m_grid = new Rejilla(p2);
    m_grid->setGeometry(pixeles(120), pixeles(600), pixeles(5175), pixeles(4095));
    (new QLabel(QStringLiteral("El campo:"), p2))->setGeometry(pixeles(5400), pixeles(600), pixeles(1080), pixeles(255));
    m_cmbCampos = new QComboBox(p2);
    m_cmbCampos->setGeometry(pixeles(6480), pixeles(600), pixeles(2295), pixeles(360));
    m_cmbCampos->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    (new QLabel(QStringLiteral("se corresponde con la columna:"), p2))->setGeometry(pixeles(5400), pixeles(1000), pixeles(3375), pixeles(255));
    m_cmbColumnas = new QComboBox(p2);
    m_cmbColumnas->setGeometry(pixeles(6480), pixeles(1320), pixeles(1695), pixeles(360));
    m_cmbColumnas->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    auto* bajar = new QPushButton(QStringLiteral("▼"), p2);
    bajar->setGeometry(pixeles(6720), pixeles(1800), pixeles(480), pixeles(480));
    bajar->setToolTip(QStringLiteral("Añadir la correspondencia"));
    auto* subir = new QPushButton(QStringLiteral("▲"), p2);
    subir->setGeometry(pixeles(7320), pixeles(1800), pixeles(480), pixeles(480));
    subir->setToolTip(QStringLiteral("Quitar la correspondencia"));
    connect(bajar, &QPushButton::clicked, this, &frmVertula::anadePareja);
    connect(subir, &QPushButton::clicked, this, &frmVertula::quitaPareja);
    m_grid2 = new Rejilla(p2);
    m_grid2->setGeometry(pixeles(5400), pixeles(2400), pixeles(3375), pixeles(2295));
    // quitaPareja works on the grid's current row, so the selection shows whole rows.
    m_grid2->setModoSeleccion(Rejilla::SeleccionPorFila);
    auto* nota = new QLabel(QStringLiteral("(*) campo  requerido"), p2);
    nota->setAlignment(Qt::AlignCenter);
    QFont cursiva(QStringLiteral("Verdana"), 8);
    cursiva.setItalic(true);
    nota->setFont(cursiva);
    nota->setGeometry(pixeles(5400), pixeles(4680), pixeles(3375), pixeles(255));

    // Page 3: the run.
    QWidget* p3 = pagina(m_paginas);
    titulo(p3, QStringLiteral("Importación de los datos"));
    m_pctBar = new QProgressBar(p3);
    m_pctBar->setGeometry(pixeles(120), pixeles(720), pixeles(8535), pixeles(495));
    m_label6 = new QLabel(p3);
    QFont negrita = font();
    negrita.setBold(true);
    m_label6->setFont(negrita);
    m_label6->setAlignment(Qt::AlignCenter);
    m_label6->setGeometry(pixeles(120), pixeles(1320), pixeles(8535), pixeles(255));
    m_txtErrores = new QPlainTextEdit(p3);
    m_txtErrores->setReadOnly(true);
    m_txtErrores->setGeometry(pixeles(240), pixeles(1680), pixeles(8415), pixeles(3015));

    QFont boton(QStringLiteral("Tahoma"), 10);
    boton.setBold(true);
    m_cmdOk = new QPushButton(QStringLiteral("✔ Ok (F6)"), this);
    m_cmdOk->setFont(boton);
    m_cmdOk->setGeometry(pixeles(5520), pixeles(5040), pixeles(1575), pixeles(495));
    m_command7 = new QPushButton(QStringLiteral("✖ Cancelar (Esc)"), this);
    m_command7->setFont(boton);
    m_command7->setGeometry(pixeles(7200), pixeles(5040), pixeles(1575), pixeles(495));
    // Their text in the font asked for where it fits, else smaller: the
    // font that stands in for Tahoma may be wider.
    for (QPushButton* b : {m_cmdOk, m_command7}) {
        // The size drops a point at a time, down to 6 at the least, until the text and 12 spare
        // pixels fit: a text of 100 pixels needs a button of 112.
        QFont f = b->font();
        while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(b->text()) + 12 > b->width())
            f.setPointSize(f.pointSize() - 1);
        b->setFont(f);
    }
    connect(m_cmdOk, &QPushButton::clicked, this, &frmVertula::CmdOk_Click);
    connect(m_command7, &QPushButton::clicked, this, &QWidget::close);
}

void frmVertula::Entrar(const QString& base, const QString& tabla, const QString& conf, const QString& carpeta) {
    m_base = base;
    m_tabla = tabla;
    m_conf = conf;
    // The window may still hold an earlier import, so its file, sheet and report are dropped
    // before the new definition is read.
    m_fichero.clear();
    m_hoja = Hoja_Origen();
    m_informe = Informe_Importacion();
    // A line that is no number reads 0, as the old program read it, and
    // the user is told which line it was.
    ficheros::LecturaRegistros lectura;
    m_definicion = leeDefinicionDe(conf, &lectura);
    if (const QString aviso = avisoLectura(lectura, conf); !aviso.isEmpty())
        ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
    // Built anew from the definition just read, because pairings refer to fields by their position
    // in Campos.
    m_correspondencias = Correspondencias(m_definicion.Campos);
    m_txtRuta->clear();
    m_txtErrores->clear();
    // Vuelca shows this box again only when it has lines to put in it.
    m_txtErrores->hide();
    // Vuelca hides both buttons and brings back only Cancel, so a wizard started over after a run
    // needs Ok restored here.
    m_cmdOk->show();
    m_command7->show();
    fijaCarpeta(carpeta);
    show();
    raise();
    activateWindow();
    Muestra_Paso(1);
}

void frmVertula::fijaCarpeta(const QString& carpeta) {
    const QDir d(carpeta);
    if (!d.exists() || !d.isReadable())
        return;  // a folder that cannot be read leaves the lists as they were
    // The canonical path has links and ".." resolved, so one folder is written one way when it is
    // compared with the list's path below.
    m_carpeta = d.canonicalPath();
    unidades::fijaCarpetaActual(m_carpeta);
    m_unidades->muestraUnidadDe(m_carpeta);
    if (m_carpetas->ruta() != m_carpeta) {
        // Blocked so that a cambiada signal sent while the path is set cannot lead back into this
        // method. The comparison above also leaves the list alone when the user's choice in it
        // started the change.
        const QSignalBlocker bloqueo(m_carpetas);
        m_carpetas->fijaRuta(m_carpeta);
    }
    m_ficheros->fijaRuta(m_carpeta);
}

// Steps count from 1 and the stacked pages from 0. The work of pages 2 and 3 is done inside this
// call, so for step 3 it returns only when the import has ended.
void frmVertula::Muestra_Paso(int n) {
    m_paso = n;
    m_paginas->setCurrentIndex(n - 1);
    if (n == 2)
        Vista_Previa();
    if (n == 3)
        Vuelca();
}

// Returns true when the current page may be left. On a refusal the user has been told why and the
// page stays, ready for another try.
bool frmVertula::Comprueba_Paso() {
    if (m_paso == 1) {
        const Comprobacion c = Comprueba_Fichero(m_carpeta, m_txtRuta->text());
        if (!c.ok()) {
            ui::dialogos().mensaje(c.aviso, ui::Icono::Aviso);
            return false;
        }
        // The sheet is read once, here: a workbook that cannot be read says
        // why and page 1 stays.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QString error;
        const bool leido = m_hoja.lee(c.ruta, &error);
        // The cursor is restored before the result is looked at, so the error message does not
        // appear under a wait cursor.
        QApplication::restoreOverrideCursor();
        if (!leido) {
            ui::dialogos().mensaje(error, ui::Icono::Aviso);  // it names the workbook
            return false;
        }
        // Set only once the sheet has been read, so m_fichero always names the workbook that
        // m_hoja was read from.
        m_fichero = c.ruta;
        return true;
    }
    if (m_paso == 2) {
        // A missing required pairing is reported before the target table is checked, as it can be
        // told from the pairings alone.
        if (const QString aviso = m_correspondencias.avisoRequeridos(); !aviso.isEmpty()) {
            ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
            return false;
        }
        const QString aviso =
            Comprueba_Destino(m_correspondencias.emparejados(m_definicion.Campos), m_base, m_tabla);
        if (!aviso.isEmpty()) {
            ui::dialogos().mensaje(aviso, ui::Icono::Aviso);
            return false;
        }
        return true;
    }
    // Page 3 has no page after it.
    return false;
}

void frmVertula::CmdOk_Click() {
    // The accept key also arrives here through teclaAceptar, even with the button hidden, so the
    // run and the last page are tested as well. Comprueba_Paso comes last because it may read the
    // workbook and show messages.
    if (m_enMarcha || m_paso >= 3 || !Comprueba_Paso())
        return;
    // Asked after the checks have passed, so the user confirms only an import that can start. A
    // refusal leaves page 2 and its pairings untouched.
    if (m_paso == 2 &&
        !ui::dialogos().pregunta(QStringLiteral("Se va a proceder a realizar la importación de datos. Se recomienda "
                                                "previamente realizar una copia de seguridad\r\n¿Desea continuar con "
                                                "la importación de datos?")))
        return;
    Muestra_Paso(m_paso + 1);
}

void frmVertula::Vista_Previa() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Page 2 starts with no pairings, and the lists on screen are refilled to match before the
    // grid is built.
    m_correspondencias.reinicia();
    muestraCorrespondencias();
    QList<grid::Columna> columnas{{QString(), 300}};
    for (int c = 1; c <= kColumnasVista; ++c)
        columnas.append({QStringLiteral("Col.%1").arg(c), 900});
    // One row more than the preview's 100, for the headings in row 0.
    grid::cabecera(*m_grid, columnas, kFilasVista + 1);
    for (int r = 1; r <= kFilasVista; ++r) {
        m_grid->setTextMatrix(r, 0, QString::number(r));
        // Row 0 and column 0 hold headings, so grid cell (r, c) shows sheet cell (r, c), both
        // counted from 1.
        for (int c = 1; c <= kColumnasVista; ++c)
            m_grid->setTextMatrix(r, c, m_hoja.Lee_Celda(r, c));
    }
    // The row numbers and the sheet's cells whole (dates, amounts), to pair
    // each column knowing what it holds; but a column of long texts keeps to
    // a third of the grid, so three of the sheet's columns show side by side
    // and the rest are reached by scrolling.
    m_grid->ajustaAnchos();
    // The cap never falls below 900. With a usable width of 5000 and a first column of 300 it is
    // 4700 / 3 = 1566; with a usable width of 2000 the third would be 566, so 900 is used.
    const int tope = std::max(900, (m_grid->anchoUtil() - m_grid->ColWidth(0)) / 3);
    for (int c = 1; c <= kColumnasVista; ++c)
        if (m_grid->ColWidth(c) > tope)
            m_grid->setColWidth(c, tope);
    QApplication::restoreOverrideCursor();
}

// Redraws both lists and the grid from m_correspondencias. Their order must stay that of the
// model, since anade and quita are given indexes taken from these widgets.
void frmVertula::muestraCorrespondencias() {
    m_cmbCampos->clear();
    for (const auto& e : m_correspondencias.campos())
        m_cmbCampos->addItem(e.texto);
    // A combo box selects its first item by itself when filled. Clearing the choice makes anade
    // refuse until the user has picked both a field and a column.
    m_cmbCampos->setCurrentIndex(-1);
    m_cmbColumnas->clear();
    for (int c : m_correspondencias.columnas())
        m_cmbColumnas->addItem(QStringLiteral("Col.%1").arg(c));
    m_cmbColumnas->setCurrentIndex(-1);
    const auto& parejas = m_correspondencias.parejas();
    // The pair's position stays in the hidden column 0.
    const int ancho = (pixeles(3375) * 15 - 300 + 1) / 2;
    // The two visible columns share the grid's width less 300: if pixeles(3375) gives 225, each
    // gets (3375 - 300 + 1) / 2 = 1538. Row 0 holds the headings, hence one row more than there
    // are pairings.
    grid::cabecera(*m_grid2, {{QString(), 0}, {QStringLiteral("Campo"), ancho}, {QStringLiteral("Columna"), ancho}},
                   1 + int(parejas.size()), false, {1, 0});
    for (int i = 0; i < parejas.size(); ++i) {
        // Positions are stored from 0 and written from 1, so the first field of the definition
        // reads 1.
        m_grid2->setTextMatrix(i + 1, 0, QString::number(parejas.at(i).posicion + 1));
        m_grid2->setTextMatrix(i + 1, 1, parejas.at(i).textoCampo);
        m_grid2->setTextMatrix(i + 1, 2, parejas.at(i).textoColumna());
    }
}

void frmVertula::anadePareja() {
    // anade changes nothing when it refuses, so the widgets are still right and need no redraw.
    if (!m_correspondencias.anade(m_cmbCampos->currentIndex(), m_cmbColumnas->currentIndex())) {
        ui::dialogos().mensaje(kAvisoSinSeleccion, ui::Icono::Aviso);
        return;
    }
    muestraCorrespondencias();
    // The redraw rebuilds the grid; the pairing just added is its last row and becomes the current
    // one.
    m_grid2->setRow(m_grid2->Rows() - 1);
}

void frmVertula::quitaPareja() {
    const int fila = m_grid2->Row();
    // Row 0 is the heading and no pairing, and grid row 1 is pairing 0.
    if (fila < 1)
        return;
    if (m_correspondencias.quita(fila - 1))
        muestraCorrespondencias();
}

// Runs the import to its end in this call, from hiding the buttons to the final message. Events
// are processed along the way, so other code of the program can run in between; m_enMarcha and the
// signal tell it that a run is on.
void frmVertula::Vuelca() {
    m_cmdOk->hide();
    m_command7->hide();
    // Set before the first processEvents, which still lets user input through: a close arriving
    // there must already be put off.
    m_enMarcha = true;
    emit enMarcha(true);
    m_label6->setText(QStringLiteral("Inicializando la importación de datos. Espere por favor ..."));
    // At least 1, because a QProgressBar with the range 0 to 0 shows a busy indicator instead of a
    // value.
    m_pctBar->setRange(0, std::max(1, m_hoja.filas()));
    m_pctBar->setValue(0);
    // Lets the window paint page 3 and its waiting text before the run occupies the thread.
    QApplication::processEvents();
    QElapsedTimer reloj;
    reloj.start();
    // The request points at m_hoja instead of owning a sheet, so this window has to outlive the
    // run; closeEvent sees to that.
    const Pedido_Importacion pedido{&m_hoja, m_correspondencias.emparejados(m_definicion.Campos),
                                    m_definicion.Asignaciones, m_base, m_tabla};
    // The status line ten times a second, not per row: the window repaints
    // and stays responsive while the run holds its one transaction.
    m_informe = Vuelca_Datos(pedido, [&](int fila, int filas) {
        if (reloj.elapsed() < 100)
            return;
        reloj.restart();
        m_label6->setText(QStringLiteral("Importando registro %1").arg(fila));
        // Held to filas, because QProgressBar ignores a value beyond its maximum.
        m_pctBar->setValue(std::min(fila, filas));
        // Repaints go through, but clicks and keys stay queued, so the user cannot start anything
        // else in the middle of the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Full only when rows were written: a run that failed, or whose rows
    // were all passed over, imported nothing.
    m_pctBar->setValue(m_informe.ok && m_informe.anadidos + m_informe.actualizados > 0 ? m_pctBar->maximum() : 0);
    // Rejected rows come first and the notices after them; with neither, the box stays hidden as
    // Entrar left it.
    QStringList lineas = m_informe.rechazos;
    lineas << m_informe.avisos;
    if (!lineas.isEmpty()) {
        m_txtErrores->setPlainText(lineas.join(u'\n'));
        m_txtErrores->show();
    }
    // Cleared before the close at the end of this method, which closeEvent would otherwise put off
    // again.
    m_enMarcha = false;
    // The report's error is shown only for a failed run. A run that ended well may still have
    // rejected rows, and then the text from mensajeFinal decides between the two closing messages.
    if (!m_informe.ok) {
        m_label6->setText(QStringLiteral("No se importó ningún registro."));
        ui::dialogos().mensaje(m_informe.error, ui::Icono::Error);
    } else {
        m_label6->setText(QStringLiteral("Registros añadidos: %1. Registros actualizados: %2.")
                              .arg(m_informe.anadidos)
                              .arg(m_informe.actualizados));
        if (m_informe.mensajeFinal() == kFinSinErrores)
            ui::dialogos().mensaje(kFinSinErrores, ui::Icono::Informacion, ui::kTituloAtencion);
        else
            ui::dialogos().mensaje(kFinConErrores, ui::Icono::Aviso, QStringLiteral("Atención "));
    }
    // Only Cancel comes back: the import is done, and another one starts from Entrar.
    m_command7->show();
    // Sent after the message has been answered, so the menu's buttons stay disabled until then.
    // The menu may close this window in reply; destruction on close is deferred to the event loop,
    // so the lines below still have a live object.
    emit enMarcha(false);
    if (m_cerrarAlAcabar)
        close();
}

void frmVertula::closeEvent(QCloseEvent* e) {
    // Closing waits for a run in progress.
    if (m_enMarcha) {
        // The request is remembered and Vuelca repeats it once the run has ended, so the user need
        // not close the window twice.
        m_cerrarAlAcabar = true;
        e->ignore();
        return;
    }
    e->accept();
}

}  // namespace vertula
