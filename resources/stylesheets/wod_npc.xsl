<?xml version="1.0" encoding="UTF-8"?>
<!--
  Gloamhold: printable sheet of a storyteller character (type "NPC").

  Reads the export form of an NPC character document: plain text elements, `attributes`
  by position with the general-categories flag first, the four tracks, and the styled
  fields as zero or more p each. Plain HTML 4 tables with a small style block, so it looks
  the same in the program's own preview and in any browser, and prints on one page.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">

  <xsl:output method="html" encoding="UTF-8" indent="no" doctype-system="about:legacy-compat"/>

  <xsl:variable name="dotFull" select="'●●●●●●●●●●●●●●●●●●●●●●●●●'"/>
  <xsl:variable name="dotEmpty" select="'○○○○○○○○○○○○○○○○○○○○○○○○○'"/>
  <xsl:variable name="general" select="translate(/wod_ulm/attributes/*[1]/@value, 'y', 'Y') = 'Y'"/>

  <xsl:template match="/">
    <xsl:apply-templates select="wod_ulm"/>
  </xsl:template>

  <xsl:template match="wod_ulm">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>
          <xsl:choose>
            <xsl:when test="normalize-space(name) != ''"><xsl:value-of select="name"/> · NPC</xsl:when>
            <xsl:otherwise>NPC</xsl:otherwise>
          </xsl:choose>
        </title>
        <style type="text/css">
          body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10pt; color: #1e1b18; background-color: #ffffff; margin: 18px; }
          .sheet { max-width: 820px; }
          h1 { font-family: "Liberation Serif", Georgia, "DejaVu Serif", serif; font-size: 24pt; font-weight: bold; color: #23405a; margin-top: 0px; margin-bottom: 0px; }
          .kind { font-size: 9pt; color: #6f7780; margin-top: 2px; margin-bottom: 6px; }
          h2 { font-family: "Liberation Serif", Georgia, "DejaVu Serif", serif; font-size: 13pt; font-weight: bold; color: #23405a; margin-top: 14px; margin-bottom: 2px; }
          h3 { font-size: 10pt; font-weight: bold; color: #23405a; margin-top: 6px; margin-bottom: 2px; }
          hr { color: #23405a; background-color: #23405a; height: 1px; border: 0px; margin-top: 0px; margin-bottom: 4px; }
          td { vertical-align: top; }
          td.label { color: #6f7780; font-size: 8pt; white-space: nowrap; padding-top: 3px; }
          td.value { font-weight: bold; }
          td.trait { white-space: nowrap; }
          td.dots { white-space: nowrap; text-align: right; font-family: "DejaVu Sans", "Segoe UI Symbol", sans-serif; }
          .empty { color: #b4bcc4; }
          .track { font-family: "DejaVu Sans", "Segoe UI Symbol", sans-serif; font-size: 12pt; white-space: nowrap; }
          .legend { font-size: 8pt; color: #6f7780; }
          .text { margin-top: 0px; margin-bottom: 6px; }
          .none { color: #b4bcc4; }
          @media print { body { margin: 0px; } }
        </style>
      </head>
      <body>
        <div class="sheet">
          <h1>
            <xsl:choose>
              <xsl:when test="normalize-space(name) != ''"><xsl:value-of select="name"/></xsl:when>
              <xsl:otherwise>Unnamed character</xsl:otherwise>
            </xsl:choose>
          </h1>
          <p class="kind">STORYTELLER CHARACTER<xsl:if test="normalize-space(concept) != ''"> · <xsl:value-of select="concept"/></xsl:if></p>
          <xsl:call-template name="identity"/>

          <h2>Attributes</h2>
          <hr/>
          <xsl:call-template name="attributes"/>

          <h2>Traits</h2>
          <hr/>
          <table width="100%" cellspacing="0" cellpadding="0">
            <tr>
              <td width="48%">
                <xsl:call-template name="track">
                  <xsl:with-param name="title" select="'Health/Corpus'"/>
                  <xsl:with-param name="track" select="health"/>
                  <xsl:with-param name="width" select="25"/>
                  <xsl:with-param name="damage" select="true()"/>
                </xsl:call-template>
                <xsl:call-template name="track">
                  <xsl:with-param name="title" select="'Willpower'"/>
                  <xsl:with-param name="track" select="willpower"/>
                  <xsl:with-param name="width" select="20"/>
                </xsl:call-template>
                <xsl:call-template name="track">
                  <xsl:with-param name="title" select="spendabletraits/@name"/>
                  <xsl:with-param name="fallback" select="'Spendable Traits'"/>
                  <xsl:with-param name="track" select="spendabletraits"/>
                  <xsl:with-param name="width" select="25"/>
                </xsl:call-template>
                <h3>
                  <xsl:choose>
                    <xsl:when test="normalize-space(saability/@name) != ''"><xsl:value-of select="saability/@name"/></xsl:when>
                    <xsl:otherwise>Supernatural Ability</xsl:otherwise>
                  </xsl:choose>
                </h3>
                <div class="track">
                  <xsl:call-template name="dots">
                    <xsl:with-param name="value" select="saability/@value"/>
                    <xsl:with-param name="width" select="10"/>
                  </xsl:call-template>
                </div>
              </td>
              <td width="4%"></td>
              <td width="48%">
                <xsl:call-template name="derived"/>
              </td>
            </tr>
          </table>

          <h2>Skills, Merits and Powers</h2>
          <hr/>
          <table width="100%" cellspacing="0" cellpadding="0">
            <tr>
              <td width="32%"><xsl:call-template name="text-block"><xsl:with-param name="title" select="'Skills'"/><xsl:with-param name="field" select="skills"/></xsl:call-template></td>
              <td width="2%"></td>
              <td width="32%"><xsl:call-template name="text-block"><xsl:with-param name="title" select="'Merits'"/><xsl:with-param name="field" select="merits"/></xsl:call-template></td>
              <td width="2%"></td>
              <td width="32%"><xsl:call-template name="text-block"><xsl:with-param name="title" select="'Powers'"/><xsl:with-param name="field" select="powers"/></xsl:call-template></td>
            </tr>
          </table>

          <xsl:if test="notes/p[normalize-space(.) != '']">
            <h2>Notes</h2>
            <hr/>
            <xsl:call-template name="text-block"><xsl:with-param name="field" select="notes"/></xsl:call-template>
          </xsl:if>
        </div>
      </body>
    </html>
  </xsl:template>

  <!-- ===== Identity ===== -->

  <xsl:template name="identity">
    <table width="100%" cellspacing="0" cellpadding="2">
      <tr>
        <td class="label" width="10%">Chronicle</td><td class="value" width="40%"><xsl:value-of select="chronicle"/></td>
        <td class="label" width="10%">Virtue</td><td class="value" width="15%"><xsl:value-of select="virtue"/></td>
        <td class="label" width="10%">Vice</td><td class="value" width="15%"><xsl:value-of select="vice"/></td>
      </tr>
    </table>
  </xsl:template>

  <!-- ===== Attributes: nine, or the three general categories held in the mental group ===== -->

  <xsl:template name="attributes">
    <xsl:variable name="m" select="attributes/*[2]"/>
    <xsl:variable name="p" select="attributes/*[3]"/>
    <xsl:variable name="s" select="attributes/*[4]"/>
    <xsl:choose>
      <xsl:when test="$general">
        <table cellspacing="0" cellpadding="1">
          <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Power'"/><xsl:with-param name="value" select="$m/@intelligence"/></xsl:call-template>
          <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Finesse'"/><xsl:with-param name="value" select="$m/@wits"/></xsl:call-template>
          <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Resistance'"/><xsl:with-param name="value" select="$m/@resolve"/></xsl:call-template>
        </table>
      </xsl:when>
      <xsl:otherwise>
        <table width="100%" cellspacing="0" cellpadding="0">
          <tr>
            <td width="32%">
              <table width="100%" cellspacing="0" cellpadding="1">
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Intelligence'"/><xsl:with-param name="value" select="$m/@intelligence"/></xsl:call-template>
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Wits'"/><xsl:with-param name="value" select="$m/@wits"/></xsl:call-template>
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Resolve'"/><xsl:with-param name="value" select="$m/@resolve"/></xsl:call-template>
              </table>
            </td>
            <td width="2%"></td>
            <td width="32%">
              <table width="100%" cellspacing="0" cellpadding="1">
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Strength'"/><xsl:with-param name="value" select="$p/@strength"/></xsl:call-template>
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Dexterity'"/><xsl:with-param name="value" select="$p/@dexterity"/></xsl:call-template>
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Stamina'"/><xsl:with-param name="value" select="$p/@stamina"/></xsl:call-template>
              </table>
            </td>
            <td width="2%"></td>
            <td width="32%">
              <table width="100%" cellspacing="0" cellpadding="1">
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Presence'"/><xsl:with-param name="value" select="$s/@presence"/></xsl:call-template>
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Manipulation'"/><xsl:with-param name="value" select="$s/@manipulation"/></xsl:call-template>
                <xsl:call-template name="trait-row"><xsl:with-param name="label" select="'Composure'"/><xsl:with-param name="value" select="$s/@composure"/></xsl:call-template>
              </table>
            </td>
          </tr>
        </table>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="trait-row">
    <xsl:param name="label"/>
    <xsl:param name="value"/>
    <tr>
      <td class="trait"><xsl:value-of select="$label"/></td>
      <td class="dots"><xsl:call-template name="dots"><xsl:with-param name="value" select="$value"/><xsl:with-param name="width" select="5"/></xsl:call-template></td>
    </tr>
  </xsl:template>

  <!-- ===== Derived values, as typed ===== -->

  <xsl:template name="derived">
    <h3>Derived</h3>
    <table width="100%" cellspacing="0" cellpadding="2">
      <tr><td class="label" width="40%">Size</td><td class="value"><xsl:value-of select="size"/></td></tr>
      <tr><td class="label">Defense</td><td class="value"><xsl:value-of select="defense"/></td></tr>
      <tr><td class="label">Initiative Mod</td><td class="value"><xsl:value-of select="initiative"/></td></tr>
      <tr><td class="label">Speed</td><td class="value"><xsl:value-of select="speed"/></td></tr>
      <tr><td class="label">Armor</td><td class="value"><xsl:value-of select="armor"/></td></tr>
      <tr><td class="label">Morality</td><td class="value"><xsl:value-of select="morality/@value"/></td></tr>
    </table>
  </xsl:template>

  <!-- ===== Dots and tracks ===== -->

  <!-- A rating read leniently: not a number, or below zero, is 0. -->
  <xsl:template name="rating">
    <xsl:param name="value"/>
    <xsl:variable name="v" select="floor(number($value))"/>
    <xsl:choose>
      <xsl:when test="string($v) = 'NaN' or $v &lt; 0">0</xsl:when>
      <xsl:otherwise><xsl:value-of select="$v"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- At least `width` dots; a rating beyond what a row can draw shows its number too. -->
  <xsl:template name="dots">
    <xsl:param name="value"/>
    <xsl:param name="width" select="5"/>
    <xsl:variable name="n">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="$value"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="filled">
      <xsl:choose>
        <xsl:when test="$n &gt; 25">25</xsl:when>
        <xsl:otherwise><xsl:value-of select="$n"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="total">
      <xsl:choose>
        <xsl:when test="$filled &gt; $width"><xsl:value-of select="$filled"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$width"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:value-of select="substring($dotFull, 1, $filled)"/>
    <span class="empty"><xsl:value-of select="substring($dotEmpty, 1, $total - $filled)"/></span>
    <xsl:if test="$n &gt; 25"><xsl:text> </xsl:text><xsl:value-of select="format-number($n, '0')"/></xsl:if>
  </xsl:template>

  <!-- A rating with its boxes: health boxes show their damage, the others whether spent. -->
  <xsl:template name="track">
    <xsl:param name="title"/>
    <xsl:param name="fallback" select="''"/>
    <xsl:param name="track"/>
    <xsl:param name="width"/>
    <xsl:param name="damage" select="false()"/>
    <xsl:variable name="rating">
      <xsl:call-template name="rating"><xsl:with-param name="value" select="$track/@value"/></xsl:call-template>
    </xsl:variable>
    <h3>
      <xsl:choose>
        <xsl:when test="normalize-space($title) != ''"><xsl:value-of select="$title"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$fallback"/></xsl:otherwise>
      </xsl:choose>
    </h3>
    <div class="track">
      <xsl:call-template name="dots">
        <xsl:with-param name="value" select="$rating"/>
        <xsl:with-param name="width" select="$width"/>
      </xsl:call-template>
    </div>
    <div class="track">
      <xsl:for-each select="$track/*[position() &lt;= $rating]">
        <xsl:choose>
          <xsl:when test="$damage and @damage = '1'">◩</xsl:when>
          <xsl:when test="$damage and @damage = '2'">☒</xsl:when>
          <xsl:when test="$damage and @damage = '3'">■</xsl:when>
          <xsl:when test="not($damage) and translate(@value, 'TRUE', 'true') = 'true'">☒</xsl:when>
          <xsl:otherwise>☐</xsl:otherwise>
        </xsl:choose>
      </xsl:for-each>
    </div>
    <xsl:if test="$damage"><div class="legend">☐ unhurt · ◩ bashing · ☒ lethal · ■ aggravated</div></xsl:if>
  </xsl:template>

  <!-- One styled field, its lines kept as written (zero or more p); nothing when empty. -->
  <xsl:template name="text-block">
    <xsl:param name="title" select="''"/>
    <xsl:param name="field"/>
    <xsl:if test="string($title) != ''"><h3><xsl:value-of select="$title"/></h3></xsl:if>
    <xsl:choose>
      <xsl:when test="$field/p[normalize-space(.) != '']">
        <p class="text">
          <xsl:for-each select="$field/p">
            <xsl:value-of select="."/>
            <xsl:if test="position() != last()"><br/></xsl:if>
          </xsl:for-each>
        </p>
      </xsl:when>
      <xsl:when test="string($title) != ''"><p class="text none">—</p></xsl:when>
    </xsl:choose>
  </xsl:template>

</xsl:stylesheet>
